// Object templates: factories registered by path that build a scene object with its children and
// components. Each template has a prototype, built once per runtime on first load and kept outside
// every scene, that callers may inspect and deactivate; Instantiate runs the factory again and
// gives the copy the prototype's name and active flag.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Vector.h"

namespace Engine {

struct TemplateEntry {
  std::string path;
  std::function<SceneObject*()> build;
  std::uint64_t generation = 0;
};

class Templates {
 public:
  using Factory = std::function<SceneObject*()>;

  // Registers (or replaces) the factory for a path. Process-wide.
  static void Register(std::string path, Factory build);
  static bool Exists(std::string_view path);
  static void Unregister(std::string_view path);
  static std::vector<std::string> Paths();
  // The template's prototype, or null (and nothing logged) when no template has that path.
  static SceneObject* Load(std::string_view path);
};

// Runs the original's template factory again. The copy keeps its local values under the parent.
// An object made by no template cannot be copied: null, with an error in the log.
SceneObject* Instantiate(const SceneObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);

namespace Detail {
// The component of the copy that sits where `original` sits in its template.
Component* Counterpart(const Component& original, SceneObject& copy);
}  // namespace Detail

// Copies the component's template and returns the copy's matching component.
template <class T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false) {
  if (!original) return nullptr;
  SceneObject* copy = Instantiate(&original->transform().root().sceneObject(), parent, worldPositionStays);
  return copy ? dynamic_cast<T*>(Detail::Counterpart(*original, *copy)) : nullptr;
}

template <class T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
  if (!original) return nullptr;
  SceneObject* copy = Instantiate(&original->transform().root().sceneObject(), position, rotation, parent);
  return copy ? dynamic_cast<T*>(Detail::Counterpart(*original, *copy)) : nullptr;
}

}  // namespace Engine
