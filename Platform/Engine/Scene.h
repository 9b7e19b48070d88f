// The loaded scene: lookups over its live objects, persistence across loads, and loading (which
// destroys every object not marked persistent, then runs the new scene's builder).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Runtime.h"

namespace Engine {

class Scene {
 public:
  using Builder = std::function<void()>;

  // Process-wide registry of scene builders by name.
  static void Register(std::string name, Builder build);
  // Takes effect at the end of the current frame (or of the next one when called outside a frame).
  static void Load(std::string name);
  static const std::string& activeName();

  // First active object with that name; a path "a/b" names a root and its descendants.
  static SceneObject* Find(std::string_view nameOrPath);
  static SceneObject* FindWithTag(std::string_view tag);
  static std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag);
  static std::vector<SceneObject*> RootObjects();
  static void DontDestroyOnLoad(SceneObject* obj);

  // Components of the scene in creation order; active objects only unless asked.
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Component* c : Runtime::Current().components())
      if (Accepts(c, includeInactive))
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
  }
  template <class T>
  static T* FindFirstObjectOfType(bool includeInactive = false) {
    for (Component* c : Runtime::Current().components())
      if (Accepts(c, includeInactive))
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }

 private:
  static bool Accepts(const Component* c, bool includeInactive);
};

}  // namespace Engine
