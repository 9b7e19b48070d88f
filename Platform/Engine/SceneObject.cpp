/*
 * Scene objects, components and behaviours pass their state changes to the current runtime, which
 * does the registering, activating and destroying. The object itself keeps the component list,
 * whose first slot holds the transform. Most calls check that their target is alive before
 * reaching the runtime.
 */
#include "Platform/Engine/SceneObject.h"

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"

namespace Engine {

SceneObject* SceneObject::Create(std::string name) { return Runtime::Current().CreateObject(std::move(name)); }

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("A game object can only be in one layer. The layer needs to be in the range [0...31]");
    return;
  }
  if (_layer == layer) return;
  _layer = layer;
  // TryCurrent lets the layer be set while no runtime exists; the value is then stored without a
  // notification.
  if (auto* rt = Runtime::TryCurrent(); rt && IsAlive()) rt->NotifyLayerChanged(*this);
}

void SceneObject::SetActive(bool active) {
  if (!IsAlive()) return;
  Runtime::Current().SetObjectActive(*this, active);
}

// The flag is read from the root, so moving an object under another root can change the answer.
bool SceneObject::isPersistent() const { return _transform->root().sceneObject()._persistent; }

void SceneObject::AttachComponent(std::unique_ptr<Component> c) {
  Component& ref = *c;
  // Owner and list entry are set before the runtime is told, because Awake and OnEnable may run
  // inside OnComponentAdded and can then already reach the object and find the component.
  ref._owner = this;
  _components.push_back(std::move(c));
  Runtime& rt = Runtime::Current();
  rt.RegisterComponent(ref);
  rt.OnComponentAdded(ref);
}

void SceneObject::ReplaceTransform(std::unique_ptr<Transform> t) {
  Transform* old = _transform;
  t->_owner = this;
  // State is taken over while the old transform is still in place.
  t->AdoptFrom(*old);
  _transform = t.get();
  Runtime& rt = Runtime::Current();
  // The old transform is moved out before its slot is overwritten, since assigning over it would
  // delete it before the runtime could retire it.
  std::unique_ptr<Component> retired = std::move(_components[0]);
  _components[0] = std::move(t);
  rt.RegisterComponent(*_transform);
  rt.RetireComponent(std::move(retired));
  rt.OnComponentAdded(*_transform);
}

Transform& Component::transform() const { return _owner->transform(); }
const std::string& Component::name() const { return _owner->name(); }
void Component::SetName(const std::string& name) { _owner->SetName(name); }
const std::string& Component::tag() const { return _owner->tag(); }
bool Component::CompareTag(std::string_view tag) const { return _owner->CompareTag(tag); }

void Behaviour::SetEnabled(bool enabled) {
  if (!IsAlive()) {
    _enabled = enabled;
    return;
  }
  Runtime::Current().SetBehaviourEnabled(*this, enabled);
}

bool Behaviour::isActiveAndEnabled() const {
  const SceneObject& o = sceneObject();
  // An enabled behaviour on an active object still answers false until _awoken is set.
  return _enabled && IsAlive() && o.activeInHierarchy() && !o.isPrototype() && _awoken;
}

void Destroy(Object* obj, float delaySeconds) {
  if (!obj || !obj->IsAlive()) return;
  Runtime::Current().RequestDestroy(*obj, delaySeconds);
}

void DestroyImmediate(Object* obj) {
  if (!obj || !obj->IsAlive()) return;
  Runtime::Current().DestroyNow(*obj);
}

}  // namespace Engine
