// A part of a scene object. Components are created with SceneObject::AddComponent and owned by their
// object; each names its type through a per-class constant (ENGINE_COMPONENT).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/TypeName.h"

namespace Engine {

class Behaviour;
class SceneObject;
class Transform;

// Inside a component class: ENGINE_COMPONENT("Ns.Name") gives kFullName and the virtual type name.
#define ENGINE_COMPONENT(FullName)                        \
 public:                                                  \
  static constexpr std::string_view kFullName = FullName; \
  std::string_view GetTypeFullName() const override { return kFullName; }

class Component : public Object {
 public:
  static constexpr std::string_view kFullName = "Engine.Component";
  virtual std::string_view GetTypeFullName() const { return kFullName; }
  std::string_view GetTypeName() const { return ShortTypeName(GetTypeFullName()); }

  SceneObject& sceneObject() const { return *_owner; }
  Transform& transform() const;
  const std::string& name() const;
  void SetName(const std::string& name);
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  bool TryGetComponent(T*& out) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Creation order across the runtime (also the order of Update calls).
  std::uint64_t creationIndex() const { return _creationIndex; }
  // This component as a behaviour, or null: for callers that visit every component of an object
  // often (contact callbacks), without a cast each time.
  Behaviour* AsBehaviour() const { return _behaviour; }

 protected:
  Component() = default;
  Component& operator=(const Component&) { return *this; }

 private:
  friend class SceneObject;
  friend class Runtime;
  friend class Behaviour;
  SceneObject* _owner = nullptr;
  Behaviour* _behaviour = nullptr;
  std::uint64_t _creationIndex = 0;
  bool _activationNotified = false;  // modules were told the component is active
};

}  // namespace Engine
