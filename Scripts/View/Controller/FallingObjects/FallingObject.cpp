/*
 * Prepares a prop for physics and applies the forces and size changes that others ask for.
 * OnEnable fills in missing colliders, and Start sets the layer and makes sure there is a body,
 * which both attraction methods need and without which they do nothing. Falling state reaches the
 * listeners through RaiseFallingStateChanged, while Shrink and RecalculateSize change the
 * requirement that decides who can swallow the prop.
 */
#include "Scripts/View/Controller/FallingObjects/FallingObject.h"

#include <algorithm>

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Tween.h"
#include "Scripts/Define/Define.h"
#include "Scripts/Define/Layers.h"
#include "UtilityFramework/Extensions/SceneObjectExtension.h"

namespace Game {

namespace {

// The way from the prop to a point; zero when they (nearly) coincide.
Engine::Vector3 DirectionTo(const Engine::Transform& from, Engine::Vector3 to, bool ignoreY) {
  Engine::Vector3 way = to - from.position();
  // Flattened before normalizing, so a horizontal pull keeps its full speed however high the
  // target is.
  if (ignoreY) way.y = 0.0f;
  return way.normalized();
}

}  // namespace

void FallingObject::OnEnable() {
  // Handles whose collider is gone count as missing, so one live collider is enough to keep the
  // list as it is.
  const bool none =
      std::none_of(_colliders.begin(), _colliders.end(), [](const auto& c) { return c.Get() != nullptr; });
  if (!none) return;
  _colliders.clear();
  for (Engine::Collider* collider : GetComponentsInChildren<Engine::Collider>()) _colliders.emplace_back(collider);
}

void FallingObject::Start() {
  _minimumScale = 0.1f * transform().localScale().x;
  SceneObjectExtension::SetLayerRecursively(sceneObject(), Layers::ON_GROUND);
  _rigidbody = GetComponent<Engine::Rigidbody>();
  if (_rigidbody) return;
  constexpr Engine::Vector2Int weight = Define::Global::MIN_MAX_OBJECT_WEIGHT;
  auto* body = sceneObject().AddComponent<Engine::Rigidbody>();
  // The requirement sets the blend: 7 gives 7 / 14 = 0.5, a mass of 50.5 between 1 and 100.
  body->SetMass(Engine::Mathf::Lerp(static_cast<float>(weight.x), static_cast<float>(weight.y),
                                    static_cast<float>(_sizeRequired) / kFullWeightRequirement));
  body->SetSleepThreshold(kAddedBodySleepThreshold);
  _rigidbody = body;
}

void FallingObject::RegisterFallingStateListener(IFallingStateListener* listener) {
  if (!listener) return;
  // Dead handles are dropped here, so the list does not grow with destroyed listeners; a listener
  // already present is not added twice.
  std::erase_if(_fallingStateListeners, [](const auto& l) { return l.Get() == nullptr; });
  for (const auto& l : _fallingStateListeners)
    if (l.Get() == listener) return;
  _fallingStateListeners.emplace_back(listener);
}

void FallingObject::UnregisterFallingStateListener(IFallingStateListener* listener) {
  std::erase_if(_fallingStateListeners, [&](const auto& l) { return l.Get() == nullptr || l.Get() == listener; });
}

void FallingObject::RaiseFallingStateChanged(bool state) {
  if (state == _isFalling) return;
  // Stored before anyone is told, so a listener that raises the same state again returns at the
  // check above instead of recursing.
  _isFalling = state;
  // A copy: a listener may register or unregister while it is told.
  const std::vector<Engine::Ref<IFallingStateListener>> listeners = _fallingStateListeners;
  // Each handle is resolved just before its call, so a listener destroyed by an earlier one is
  // skipped; one that was merely unregistered during the loop is still told.
  for (const auto& ref : listeners)
    if (IFallingStateListener* listener = ref.Get()) listener->OnFallingStateChanged(state);
}

void FallingObject::Shrink() {
  if (_isShrunk) return;
  _isShrunk = true;
  Engine::DOScale(transform(), transform().localScale() * 0.5f, 0.5f);
  const int half = _sizeRequired / 2;
  // Integer halving with a floor of 1: 7 becomes 3, 3 becomes 1, and 1 stays 1 instead of dropping
  // to 0.
  _sizeRequired = half < 2 ? 1 : half;
}

void FallingObject::Attract(Engine::Vector3 playerPos, float speed, bool ignoreY) {
  Engine::Rigidbody* body = _rigidbody.Get();
  if (!body) return;
  // Replaces the current velocity instead of adding to it, so a prop already at the point stops.
  body->SetVelocity(DirectionTo(transform(), playerPos, ignoreY) * speed);
}

void FallingObject::AttractPhysics(Engine::Vector3 playerPos, float speed, float torqueSpeed, bool onlyDown) {
  Engine::Rigidbody* body = _rigidbody.Get();
  if (!body) return;
  Engine::Vector3 direction = DirectionTo(transform(), playerPos, false);
  // Dropped after normalizing, so the sideways push is not scaled back up: a direction of (0.6,
  // 0.8, 0) pushes with 0.6 of the speed.
  if (onlyDown && playerPos.y > transform().position().y) direction.y = 0.0f;
  body->AddForce(direction * speed, Engine::ForceMode::Force);
  body->AddTorque(Engine::Vector3::up() * torqueSpeed, Engine::ForceMode::Force);
}

bool FallingObject::HasObjectTag(std::string_view tag) const {
  return std::find(_objectTags.begin(), _objectTags.end(), tag) != _objectTags.end();
}

int FallingObject::RecalculateSize(const Engine::Bounds& bounds) {
  int size = Engine::Mathf::RoundToInt(bounds.size().magnitude());
  if (size < 2) size = 1;
  // In double, so that extreme authored values saturate instead of overflowing.
  _botSizeRequired = Engine::Mathf::ToIntSaturated(static_cast<double>(_botSizeRequired) + size - _sizeRequired);
  // Overwritten only after the bot requirement has used the old value: with 3 for the player and 5
  // for bots, a new size of 6 gives bots 8.
  _sizeRequired = size;
  return size;
}

void FallingObject::ForceDisableObject() {
  if (IsAlive()) FallingObjectBehaviour::DisableObject();
}

}  // namespace Game
