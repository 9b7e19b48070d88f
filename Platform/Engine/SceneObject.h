// An object of the scene: name, tag, layer, active flag, a transform and an ordered list of
// components. Objects are owned by the runtime; code holds them by pointer within a frame and by
// Ref<T> across frames.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Transform.h"

namespace Engine {

struct TemplateEntry;

class SceneObject final : public Object {
 public:
  static constexpr std::string_view kFullName = "Engine.SceneObject";

  // A new empty active object at the root of the scene (or of the template being built).
  static SceneObject* Create(std::string name = "New Game Object");
  ~SceneObject() override;

  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  int layer() const { return _layer; }
  // 0..31; other values are refused with an error in the log.
  void SetLayer(int layer);

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  Transform& transform() const { return *_transform; }

  // Adds a component; on an active object of the scene its Awake and OnEnable run inside the call.
  // Adding a Transform subclass replaces the object's transform.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Adds a T and copy-assigns the source's own fields to it.
  template <class T> T* CopyComponent(const T& source);
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  // Survives scene loads (applies to the object's root).
  bool isPersistent() const;
  // A template's prototype, kept outside every scene: it receives no callbacks.
  bool isPrototype() const { return _realm == Realm::Prototype; }
  // The template the object was made from, if any.
  const TemplateEntry* sourceTemplate() const { return _template; }

 private:
  friend class Runtime;
  friend class Transform;
  friend struct TemplateAccess;
  enum class Realm { Staging, Live, Prototype };

  SceneObject() = default;
  void AttachComponent(std::unique_ptr<Component> c);
  void ReplaceTransform(std::unique_ptr<Transform> t);

  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _persistent = false;
  int _scene = 0;  // handle of the loaded scene a root belongs to; children follow their root
  Realm _realm = Realm::Live;
  const TemplateEntry* _template = nullptr;
  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
};

// ---- templates of SceneObject ----

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
  if constexpr (std::is_base_of_v<Transform, T>) {
    if (auto* existing = dynamic_cast<T*>(_transform)) return existing;
    auto t = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = t.get();
    ReplaceTransform(std::move(t));
    return raw;
  } else {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& c : _components)
    if (c->IsAlive())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : _components)
    if (c->IsAlive())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = _transform; t; t = t->parent()) {
    const SceneObject& o = t->sceneObject();
    if (!includeInactive && !o.activeInHierarchy()) continue;
    if (auto* c = o.GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !_activeInHierarchy) return nullptr;
  if (auto* c = GetComponent<T>()) return c;
  for (Transform* child : _transform->children())
    if (auto* c = child->sceneObject().GetComponentInChildren<T>(includeInactive)) return c;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !_activeInHierarchy) return out;
  auto own = GetComponents<T>();
  out.insert(out.end(), own.begin(), own.end());
  for (Transform* child : _transform->children()) {
    auto sub = child->sceneObject().GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

template <class T>
T* SceneObject::CopyComponent(const T& source) {
  T* copy = AddComponent<T>();
  *copy = source;
  return copy;
}

// ---- templates of Component, which need SceneObject ----

template <class T>
T* Component::GetComponent() const { return _owner->GetComponent<T>(); }
template <class T>
bool Component::TryGetComponent(T*& out) const {
  out = _owner->GetComponent<T>();
  return out != nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const { return _owner->GetComponents<T>(); }
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const { return _owner->GetComponentInParent<T>(includeInactive); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const { return _owner->GetComponentInChildren<T>(includeInactive); }
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return _owner->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace Engine
