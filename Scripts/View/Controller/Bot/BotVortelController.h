// The base of every bot vortel's steering: its search settings, the two ways a bot moves toward a
// point (at a fixed speed with the AI-bot switch on, as a blend with it off) and searches over the
// scene's vortels. A bot steers with whichever variant its template carries.
#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Physics/LayerMask.h"
#include "Scripts/View/Controller/Bot/BotsAIConfig.h"
#include "Scripts/View/Controller/Vortel/VortelController.h"
#include "Shared/Core/IoC/IIoC.h"

namespace Service::AIBot {
class IAIBotService;
}

namespace Game {

class FallingObjectBehaviour;
class Vortel;

class BotVortelController : public VortelController, public Shared::Core::IoC::IIoC {
  ENGINE_COMPONENT("Game.BotVortelController")

 public:
  // Motions whose unit vector is this close to zero (squared) leave the heading alone.
  static constexpr float kTurnThreshold = 0.0000000001f;
  // The fixed speed toward a target while the AI-bot switch is on.
  static constexpr float kSwitchOnSpeed = 5.0f;
  // A vortel is dangerous within this many times its size.
  static constexpr float kDangerSizes = 50.0f;
  static constexpr float kAroundDistance = 5.0f;
  static constexpr float kFarTargetSeconds = 5.0f;

  // ---- editor-set values
  Engine::LayerMask eatableObjectsMask;
  // Created with defaults when the object wakes without one.
  std::shared_ptr<BotsAIConfig> botsAIConfig;
  // The search radius after a successful search.
  float minDetectionRadius = 10.0f;
  // Growth of the search radius per second while nothing is found.
  float searchSpeed = 0.0f;

  void Inject(Shared::Core::IoC::Resolver& resolver) override;

  Engine::Transform* Target() const { return _target.Get(); }
  Service::AIBot::IAIBotService* AIBotService() const { return _aiBotService; }
  float detectionRadius() const { return _detectionRadius; }
  void SetDetectionRadius(float radius) { _detectionRadius = radius; }

  // Moves toward the point on the ground below `targetPosition`: at 5 units a second with the
  // AI-bot switch on, else blending by `speedModifier` of the way per second.
  void TryTranslate(Engine::Vector3 targetPosition, float speedModifier);
  // Straight toward the target by at most min(maxMoveSpeed, speedModifier) x delta time.
  void TranslateTowards(Engine::Vector3 target, float speedModifier, float maxMoveSpeed);
  // By clamp(delta time x speedModifier, 0, 1) of the way.
  void TranslateLerp(Engine::Vector3 target, float speedModifier);
  // Drops a prop target that sank below the ground.
  bool DestroyTargetIfOutOfBounds();
  void SetDirection(Engine::Vector3 direction);

  // Vortel searches in creation order. "Eligible": present, alive and of a level below this bot's.
  Vortel* FindFurthestTarget() const;
  // Every present, alive vortel within 50 of its sizes of this bot, this bot's own included.
  std::vector<Vortel*> GetDangerousVortels() const;
  Vortel* FindClosestTargetEfficient(const std::vector<Engine::Transform*>& exclude) const;
  // As the efficient search; with none found and not `realClosest`, the first eligible dangerous
  // vortel, excluded or not.
  Vortel* FindClosestTarget(const std::vector<Engine::Transform*>& exclude, bool realClosest) const;
  bool AreVortelsAround() const;
  // Turns toward a far vortel, picking a new one every 5 s of game time.
  void GoToFurthestTarget();

 protected:
  BotVortelController() = default;
  void Awake() override;
  void OnDestroy() override;

  bool IsEligible(const Vortel* other) const;
  // The eligible vortel farthest away or closest; a later one replaces the best only when strictly
  // farther or closer.
  Vortel* BestEligible(bool farthest) const;
  // Turns toward the motion and lands on `next`.
  void ApplyMotion(Engine::Vector3 next);
  int OwnLevel() const;

  Engine::Ref<Engine::Transform> _cachedTransform;
  Engine::Ref<Engine::Transform> _target;
  Engine::Ref<Engine::Transform> _farTarget;
  float _changeTargetTimer = 0.0f;
  Engine::Ref<FallingObjectBehaviour> _targetObject;
  // Units per second of the hunter variant.
  float _sensitivity = 9.0f;
  // Nothing reads it.
  Engine::Vector3 _offset;
  float _detectionRadius = 0.0f;
  Service::AIBot::IAIBotService* _aiBotService = nullptr;
};

}  // namespace Game
