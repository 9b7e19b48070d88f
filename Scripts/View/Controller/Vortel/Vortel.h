// The behaviour at the root of every vortel: the player's and the bots' share it, told apart by
// the template's _isMainPlayer. It holds the vortel's score and level (1 to 20), derives its size
// and speed from the level and applies them to the scene, switches between the normal and the
// chaos mode, keeps the list of props it is swallowing, reports the player's progress (screen,
// analytics, audio, haptics) and plays the vortel's death when it is eaten.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Platform/Engine/Rendering/Animator.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Text.h"
#include "Scripts/Define/Layers.h"
#include "Scripts/View/Config/BetterEatingData.h"
#include "Scripts/View/Controller/Vortel/EVortelMode.h"
#include "Scripts/View/Controller/Vortel/PlayerProfile.h"
#include "Scripts/View/Controller/Vortel/VortelController.h"
#include "Scripts/View/Controller/Vortel/VortelCore.h"
#include "Scripts/View/Controller/Vortel/VortelCrown.h"
#include "Scripts/View/Controller/Vortel/VortelSizeData.h"
#include "Scripts/View/Controller/Vortel/VortelTrigger.h"
#include "Scripts/View/Skin/SkinParameters.h"
#include "Scripts/View/Skin/SkullEye.h"

namespace Service::Game {
class ChaosStateService;
}

namespace Game {

class FallingObjectBehaviour;

// What a power-up that follows the vortel's level offers it (the magnet and the shrink do).
class IVortelLevelFollower {
 public:
  virtual ~IVortelLevelFollower() = default;
  virtual void SetMinimumSize(int size) = 0;
};

class Vortel : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.Vortel")

 public:
  static constexpr int kChaosPullHits = 20;
  static constexpr std::string_view kSlimeSkinId = "slime_default_0";
  static constexpr std::string_view kSizeUpSfx = "Audio/Sfx/Size_Up";
  static constexpr std::string_view kPointsSfx = "Audio/Sfx/Points_4";
  // The sink of an eaten vortel, then its release.
  static constexpr float kSinkDepth = -1.0f;
  static constexpr float kSinkSeconds = 2.0f;

  // The template's links to its parts. The power-ups are any behaviour of that kind; each may be
  // missing.
  struct EditorReferences {
    Engine::Ref<Engine::Transform> powerUps;
    Engine::Ref<Engine::Transform> models;
    Engine::Ref<Engine::Transform> HuntSkullHolder;
    Engine::Ref<Engine::Animator> HuntSkull;
    Engine::Ref<SkullEye> HuntSkullEye;
    std::vector<Engine::Ref<Engine::Transform>> sizeTransforms;
    std::vector<Engine::Ref<Engine::Transform>> sizeTransforms3D;
    std::vector<Engine::Ref<Engine::SceneObject>> colliderObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> triggerObjects;
    Engine::Ref<Engine::SceneObject> m_BetterEatingTriggers;
    Engine::Ref<Engine::Transform> BuffsHolder;
    Engine::Ref<Engine::SceneObject> pseudoObject;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Transform> killCountObject;
    Engine::Ref<Engine::Transform> killParticlesTransform;
    Engine::Ref<Engine::ParticleSystem> killParticles;
    Engine::Ref<VortelTrigger> vortelTrigger;
    Engine::Ref<VortelCore> vortelCore;
    Engine::Ref<Engine::Behaviour> powerUpShrink;
    Engine::Ref<Engine::Behaviour> powerUpMagnet;
    Engine::Ref<Engine::Behaviour> powerUpBigger;
    Engine::Ref<Engine::Behaviour> powerUpSpeed;
    Engine::Ref<Engine::Behaviour> powerupMoreTime;
    Engine::Ref<Engine::Transform> directionTransform;
    Engine::Ref<Engine::SpriteRenderer> directionTriangleSprite;
    Engine::Ref<Engine::Transform> skinTransform;
    Engine::Ref<Engine::Image> xpBarImage;
    Engine::Ref<Engine::ParticleSystem> growthVfx;
    Engine::Ref<VortelCrown> crown;
  };

  // Raised by the player's SetLevel with the new level.
  static Engine::Event<int>& OnMainPlayerLevelChanged();
  // Nothing raises it.
  static Engine::Event<>& Respawned();
  // Raised by the core that ate a vortel, with the eater and the victim.
  static Engine::Event<Vortel*, Vortel*>& OnGlobalDeath();

  // Nothing raises these.
  Engine::Event<float>& SizeChanged() { return _sizeChanged; }
  Engine::Event<bool>& OnDeath() { return _onDeath; }
  Engine::Event<>& OnRespawned() { return _onRespawned; }

  // ---- editor-set values
  EditorReferences references;
  BetterEatingData betterEatingData;
  bool _isMainPlayer = false;
  double MassCollected = 0.0;
  bool frags = false;
  bool WillLevelDown = false;
  // While true the swallow trigger takes nothing in.
  bool Corked = false;
  bool watchingRV = false;
  std::shared_ptr<VortelSizeData> _sizeData;
  // What the chaos pull looks for.
  int fallingObjectLayer = LayersMask::ON_GROUND;
  float fallingObjectsDetectionRadius = 10.0f;

  // ---- properties
  Engine::Sprite* Flag() const { return _playerProfile.m_Flag.get(); }
  const PlayerProfile& playerProfile() const { return _playerProfile; }
  bool IsLocalPlayer() const { return _isLocalPlayer; }
  void SetIsLocalPlayer(bool value) { _isLocalPlayer = value; }
  int PlayerId() const { return _playerId; }
  void SetPlayerId(int value) { _playerId = value; }
  const std::string& Pseudo() const { return _playerProfile.m_Name; }
  int Points() const { return _points; }
  void SetPoints(int value) { _points = value; }
  int Rank() const { return _rank; }
  int Xp() const { return _xp; }
  void SetXp(int value) { _xp = value; }
  float Speed() const { return _speed * _speedMultiplier; }
  float Size() const { return _size; }
  void SetSizeValue(float value) { _size = value; }
  bool IsBeingEaten() const { return _isBeingEaten; }
  void SetIsBeingEaten(bool value) { _isBeingEaten = value; }
  bool IsDead() const { return _isDead; }
  void SetIsDead(bool value) { _isDead = value; }
  bool IsStunned() const { return false; }
  bool IsDisabled() const { return false; }
  bool IsBot() const { return _isBot; }
  void SetIsBot(bool value) { _isBot = value; }
  int Position() const { return _position; }
  void SetPosition(int value) { _position = value; }
  bool BlockLevelUp() const { return _blockLevelUp; }
  void SetBlockLevelUp(bool value) { _blockLevelUp = value; }
  // The bot steering's base class: the bots' steering derives from VortelController.
  VortelController* botVortelController() const { return _botVortelController.Get(); }
  void SetBotVortelController(VortelController* value) { _botVortelController = value; }
  SkinParameters* OriginSkinParameters() const { return _originSkinParameters; }
  void SetOriginSkinParameters(SkinParameters* value) { _originSkinParameters = value; }
  SkinParameters* ChaosSkinParameters() const { return _chaosSkinParameters; }
  Engine::Vector3 ForwardDirection() const;
  Engine::Vector3 CurrentPosition() const;
  bool IsCorked() const { return Corked; }
  // With a size table: its configuration's ends (1 and 20 without one); without: 0 and 20.
  int MinLevel() const;
  int MaxLevel() const;
  // The chaos service of the container (the registry's own).
  Service::Game::ChaosStateService* ChaosStateService() const;

  // ---- reads
  // (level - 1) / 19 within [0, 1].
  float GetLevelRatio() const;
  // 2 x level.
  float GetSize() const;
  // 0.65 at level 1 to 2.5 at level 20, times the chaos speed multiplier in CHAOS.
  float GetSpeed() const;
  int GetLevel() const { return _level; }
  bool IsMainPlayer() const { return _isMainPlayer; }
  bool IsChaosMode() const { return _vortelMode == EVortelMode::CHAOS; }
  EVortelMode GetVortelMode() const { return _vortelMode; }
  VortelController* GetVortelController() const { return _vortelController.Get(); }
  // "chaos" in CHAOS, "normal" otherwise.
  std::string GetVortelModeStatus() const;
  // "x,z" of the position; "0,0" once the object is gone.
  std::string GetLocaltionStr() const;
  Skin* originSkin() const { return _originSkin.Get(); }
  Skin* chaosSkin() const { return _chaosSkin.Get(); }
  float tempScore() const { return _tempScore; }
  float markScore() const { return _markScore; }
  int currentScore() const { return _currentscore; }
  // The live entries of the eating list, in list order.
  std::vector<FallingObjectBehaviour*> eatingObjects() const;

  // ---- score and level
  // Adds to the running score; climbs at most one level a call.
  void AddScore(int extra);
  // The next AddScore counts only what it adds toward the current level.
  void ResetTempScore();
  void SetLevel(int lv, bool animated, float animationDelay);
  void SetSize(float size, bool animated, float animationDelay);
  void SetVortelMode(EVortelMode mode);
  // Puts the vortel's triggers and pipe on the layers of vortel `index` (0 the player, 1 to 6).
  void SetVortelLayerIndex(int index);

  // ---- skins
  // Without a description the current look stays.
  void SetSkin(SkinParameters* parameters);
  void SetChaosSkin(SkinParameters* parameters);
  void ChangeSkin(SkinParameters* parameters);
  void SetSpecialSkin(Skin* skinPrefab);
  void RespawnSpecialSkin();
  void SetName(const std::string& name);

  // ---- death
  // Sinks the vortel over 2 s, then Die(false).
  void RepairDie();
  // Releases the vortel's instance; the argument is not used.
  void Die(bool respawn);
  // Waits 3 s, then Respawn(); nothing starts it.
  Engine::Routine DeathRoutine();
  void Respawn();

  // ---- the eating list
  void AddObject(FallingObjectBehaviour* behaviour);
  void RemoveObject(FallingObjectBehaviour* behaviour);
  void OnEatenObjectDisableCompleted(FallingObjectBehaviour* behaviour);
  // Whether a vortel of `level` could eat this one.
  bool IsValidTarget(int level) const;

  // ---- operations nothing in play calls
  void AddXp(int xp, int requiredXp, int requiredXpNextLevel);
  void AddPoints(int pts);
  void SetProfile(PlayerProfile profile) { _playerProfile = std::move(profile); }
  void SetSpeed(float speed) { _speed = speed; }
  void SetSpeedMultiplier(float multiplier) { _speedMultiplier = multiplier; }
  void SetChaosSpeed(float speed);
  void SetRotation(Engine::Quaternion rotation);
  void ShowCrown(bool show);
  void PlayHuntMode(Vortel* target);
  void StopHuntMode();
  void OnVisible();
  void OnInvisible();
  void TranslatePosition(Engine::Vector3 translation);
  void SetPseudo(const std::string& /*pseudo*/) {}
  void RefreshNickname() {}
  void SetPseudoActive(bool /*active*/) {}
  void SetPowerUp() {}

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  // The eating list's pull, each physics step.
  void FixedUpdate() override;

 private:
  // Bots only: the pipe's meshes are convex unless the AI-bot switch is on.
  void SetupMeshCollider();
  void ResetScalesAnimated(const std::vector<Engine::Ref<Engine::Transform>>& transforms,
                           Engine::Transform* skinTransform, Engine::Vector3 to, float duration);
  void ChaosPull();
  void ShowScore();
  void UpdateXpBar(int required);
  void AttractEatingObjects();
  float GetSkinkFactor(int sizeRequired) const;
  static Engine::Routine MovementVibration();

  Engine::Event<float> _sizeChanged;
  Engine::Event<bool> _onDeath;
  Engine::Event<> _onRespawned;

  bool _isLocalPlayer = true;
  int _playerId = 0;
  int _points = 0;
  int _xp = 0;
  int _rank = 0;
  float _speed = 1.0f;
  float _speedMultiplier = 1.0f;
  float _size = 1.0f;
  bool _isBeingEaten = false;
  bool _isDead = false;
  bool _isBot = false;
  EVortelMode _vortelMode = EVortelMode::NONE;
  int _position = 0;
  bool _blockLevelUp = false;
  Engine::Ref<VortelController> _botVortelController;
  // Descriptions live in the skin manager's lists.
  SkinParameters* _originSkinParameters = nullptr;
  SkinParameters* _chaosSkinParameters = nullptr;
  Engine::Ref<Skin> _originSkin;
  Engine::Ref<Skin> _chaosSkin;
  Engine::Ref<Skin> _specialSkin;
  Engine::Ref<Skin> _specialSkinPrefab;
  Engine::Ref<Engine::SceneObject> _cachedModels;
  Engine::Ref<Engine::Transform> _cachedTransform;
  Engine::Ref<Engine::Rigidbody> _cachedRigidbody;
  PlayerProfile _playerProfile;
  int _pseudoKills = 0;
  bool _isVisible = false;
  float _lastMovementMagnitude = 0.0f;
  struct EatingEntry {
    Engine::Ref<FallingObjectBehaviour> behaviour;
    // Of the behaviour's OnDisableCompleted.
    Engine::EventToken token = 0;
  };
  std::vector<EatingEntry> _eatingObjects;
  Engine::RoutineHandle _movementVibrationRoutine;
  Engine::Ref<VortelController> _vortelController;
  std::array<Engine::RaycastHit, kChaosPullHits> _suckDallingObjects{};
  float _tempScore = 0.0f;
  float _markScore = 0.0f;
  int _currentscore = 0;
  int _level = 0;
};

}  // namespace Game
