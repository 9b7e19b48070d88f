// The base of every behaviour a swallowable prop carries: the payment of the vortel that swallowed
// the prop, the disposal of the prop a second later, its disposal event, and the queries bots and
// tools make of a prop. The concrete variants differ only in how they dispose of the prop.
#pragma once

#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Physics/Collider.h"

namespace Game {

class FallingObject;
class Vortel;

class FallingObjectBehaviour : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.FallingObjectBehaviour")

 public:
  // Raised with this behaviour when the prop is disposed of.
  Engine::Event<FallingObjectBehaviour*>& OnDisableCompleted() { return _onDisableCompleted; }
  // Nothing raises these two; subscribers may exist.
  Engine::Event<Vortel*>& Eaten() { return _eaten; }
  Engine::Event<float>& SizeChanged() { return _sizeChanged; }

  // The prop's FallingObject: found on the same object when it wakes (a FallingObject is its own).
  FallingObject* fallingObject() const { return _fallingObject.Get(); }
  void SetFallingObject(FallingObject* fallingObject);
  // True once DisableObject ran.
  bool isDestroyed() const { return _isDestroyed; }
  // Own transform, cached when the object wakes.
  Engine::Transform* cachedTransform() const { return _cachedTransform.Get(); }

  // Disposes of the prop without a payment.
  virtual void ForceDisableObject() = 0;
  // Once only: marks the prop destroyed, raises OnDisableCompleted and destroys its object.
  virtual void DisableObject();
  virtual void HandleOnDisableCompleted();

  // Enables or disables every present collider of the prop's FallingObject.
  void SetCollidersActive(bool active);
  // Whether a bot of `level` may take the prop: not destroyed, with a FallingObject that is not
  // for the player only, not sunk below the ground (y < 0), and level >= its bot requirement.
  bool IsValidTarget(int level) const;
  Engine::Transform* GetTargetTransform() const { return cachedTransform(); }

  // Seconds of scaled time between the payment and the disposal.
  static constexpr float kDisposalDelay = 1.0f;
  // A contact with a vortel's scoring collider: the vortel of `other` big enough for the prop takes
  // it off its eating list and, at the prop's first such contact through any of its behaviours and
  // for any vortel, is paid the requirement; the disposal follows a second later.
  void EatFallingObject(Engine::Collider& other);
  // The disposal a second from now, unless this behaviour is inactive or disabled.
  void DelayDisableObject();
  // True once a vortel was paid for the prop.
  bool isPaid() const;

 protected:
  FallingObjectBehaviour() = default;
  void Awake() override;
  // Entering any trigger of a vortel lists the prop there; entering its "SlimeCore" pays.
  void OnTriggerEnter(Engine::Collider& other) override;
  // Leaving a vortel's "PipeBottom" pays.
  void OnTriggerExit(Engine::Collider& other) override;

  // Nothing writes these.
  int _vortelId = 0;
  Engine::Ref<Vortel> _vortel;

 private:
  Engine::Event<FallingObjectBehaviour*> _onDisableCompleted;
  Engine::Event<Vortel*> _eaten;
  Engine::Event<float> _sizeChanged;
  Engine::Ref<Engine::Transform> _cachedTransform;
  Engine::Ref<FallingObject> _fallingObject;
  bool _isDestroyed = false;
  // Kept on the prop's FallingObject, shared by all its behaviours.
  bool _isPaid = false;
};

}  // namespace Game
