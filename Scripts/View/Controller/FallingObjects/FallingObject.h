// A swallowable prop: the level a vortel needs to swallow it (for the player and for bots; also
// the score it gives), its type tags, its rigid body and the forces vortels and power-ups apply to
// it. At its first frame it goes onto the ground layer and gets a body weighted by its
// requirement, unless the template brought one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Geometry.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Scripts/Define/UniqueObject.h"
#include "Scripts/View/Controller/FallingObjects/FallingObjectBehaviour.h"
#include "Scripts/View/Controller/FallingObjects/IFallingStateListener.h"
#include "Scripts/View/Controller/FallingObjects/IPickable.h"

namespace Game {

class FallingObject : public FallingObjectBehaviour, public IPickable {
  ENGINE_COMPONENT("Game.FallingObject")

 public:
  enum class FallingObjectType { InanimateObject, People, Vehicle, Building, Animal };
  enum class DMObjectType {
    None,
    Buildings,
    Trees,
    Barrels,
    Horses,
    RockingChair,
    Trailers,
    Carts,
    Laptops,
    Presentations,
    Barn,
    Greenhouse,
    Campfires,
    Fountains,
    Tanks,
  };

  // A body added at start weighs 1 at requirement 0 up to 100 from this requirement on.
  static constexpr float kFullWeightRequirement = 14.0f;
  static constexpr float kAddedBodySleepThreshold = 0.1f;

  // The level the player's vortel needs to swallow the prop (1 to 20), also the score it gives.
  int SizeRequired() const { return _sizeRequired; }
  void SetSizeRequired(int value) { _sizeRequired = value; }
  // The same for bot vortels.
  int BotSizeRequired() const { return _botSizeRequired; }
  void SetBotSizeRequired(int value) { _botSizeRequired = value; }
  bool IsFalling() const { return _isFalling; }
  void SetIsFalling(bool value) { _isFalling = value; }
  // Bots never target it.
  bool OnlyForPlayer() const { return _onlyForPlayer; }
  void SetOnlyForPlayer(bool value) { _onlyForPlayer = value; }
  // Data for tools; the game does not read them.
  int Points() const { return _points; }
  void SetPoints(int value) { _points = value; }
  int CoinsValue() const { return _coinsValue; }
  void SetCoinsValue(int value) { _coinsValue = value; }
  int GemsValue() const { return _gemsValue; }
  void SetGemsValue(int value) { _gemsValue = value; }
  bool IsShrunk() const { return _isShrunk; }
  bool CanBeTransparent() const { return _canBeTransparent; }
  FallingObjectType ObjectType() const { return _objectType; }
  DMObjectType DMType() const { return _DMType; }
  UniqueObject uniqueObjectTag() const { return _uniqueObjectTag; }
  const std::vector<std::string>& objectTags() const { return _objectTags; }
  bool PooledObject() const { return _pooledObject; }
  void SetPooledObject(bool value) { _pooledObject = value; }
  // Named in lower case: a member called Behaviour would hide the engine's base class.
  FallingObjectBehaviour* behaviour() const { return _behaviour.Get(); }
  void SetBehaviour(FallingObjectBehaviour* value) { _behaviour = value; }
  // As authored, or every collider on the object and below it once it was enabled without any.
  const std::vector<Engine::Ref<Engine::Collider>>& Colliders() const { return _colliders; }
  void SetColliders(std::vector<Engine::Ref<Engine::Collider>> colliders) { _colliders = std::move(colliders); }
  Engine::Rigidbody* rigidbody() const { return _rigidbody.Get(); }
  void SetRigidbody(Engine::Rigidbody* value) { _rigidbody = value; }
  Engine::Vector3 LowestLocalPoint() const { return _lowestLocalPoint; }
  void SetLowestLocalPoint(Engine::Vector3 value) { _lowestLocalPoint = value; }
  // Set by a bot that targets the prop.
  bool IsMarkAtSkipTarget() const { return _isMarkAtSkipTarget; }
  void SetIsMarkAtSkipTarget(bool value) { _isMarkAtSkipTarget = value; }
  // A tenth of the local x scale at start.
  float minimumScale() const { return _minimumScale; }

  // The template's own values, as an editor would set them; nothing changes them in play.
  void SetCanBeTransparent(bool value) { _canBeTransparent = value; }
  void SetObjectType(FallingObjectType value) { _objectType = value; }
  void SetDMType(DMObjectType value) { _DMType = value; }
  void SetUniqueObjectTag(UniqueObject value) { _uniqueObjectTag = value; }
  void SetObjectTags(std::vector<std::string> tags) { _objectTags = std::move(tags); }
  // Nothing reads it: the layer is always set on the whole object tree.
  bool setLayersRecursively = true;

  // The requirement for the player's vortel, or for a bot's.
  int GetLevel(bool isPlayer) const { return isPlayer ? _sizeRequired : _botSizeRequired; }

  // Listeners are held by handle: one destroyed meanwhile is skipped and dropped.
  void RegisterFallingStateListener(IFallingStateListener* listener);
  void UnregisterFallingStateListener(IFallingStateListener* listener);
  // Tells every listener, in registration order, when the state changes.
  void RaiseFallingStateChanged(bool state);

  // Once only: halves the local scale over 0.5 s and the player requirement (at least 1).
  void Shrink();
  // Sets the body's velocity toward playerPos (horizontal when ignoreY) at `speed`.
  void Attract(Engine::Vector3 playerPos, float speed, bool ignoreY);
  // Pushes the body toward playerPos (never upward toward a point above it when onlyDown) and
  // spins it about the world up axis, both as forces.
  void AttractPhysics(Engine::Vector3 playerPos, float speed, float torqueSpeed, bool onlyDown);
  bool HasObjectTag(std::string_view tag) const;
  // The requirement from a size: the length of the box's size rounded half to even (1 below 2);
  // the bot requirement moves by as much.
  int RecalculateSize(const Engine::Bounds& bounds);

  void ForceDisableObject() override;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  int _sizeRequired = 1;
  int _botSizeRequired = 1;
  int _points = 1;
  int _coinsValue = 1;
  int _gemsValue = 1;
  bool _onlyForPlayer = false;
  bool _canBeTransparent = false;
  FallingObjectType _objectType = FallingObjectType::InanimateObject;
  DMObjectType _DMType = DMObjectType::None;
  UniqueObject _uniqueObjectTag = UniqueObject::None;
  std::vector<std::string> _objectTags;
  bool _pooledObject = false;
  std::vector<Engine::Ref<IFallingStateListener>> _fallingStateListeners;
  bool _isShrunk = false;
  bool _isFalling = false;
  Engine::Ref<FallingObjectBehaviour> _behaviour;
  std::vector<Engine::Ref<Engine::Collider>> _colliders;
  Engine::Ref<Engine::Rigidbody> _rigidbody;
  Engine::Vector3 _lowestLocalPoint;
  float _minimumScale = 0.0f;
  bool _isMarkAtSkipTarget = false;
};

}  // namespace Game
