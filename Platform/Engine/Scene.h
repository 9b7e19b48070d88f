// The loaded scenes: lookups over their live objects, persistence across loads, and loading. A
// single load destroys every object not marked persistent, then runs the new scene's builder; an
// additive one runs the builder beside the scenes already loaded; an unload destroys the objects
// of that scene. Objects made outside a builder join the active scene. Scenes are named by their
// builder's name or by their index in the build list. Loads and unloads take effect at the end of
// the frame, in request order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/Runtime.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

// One of the loaded scenes, as a value: invalid when nothing matched, and once that scene is
// unloaded.
class LoadedScene {
 public:
  LoadedScene() = default;
  int handle() const { return _handle; }
  const std::string& name() const { return _name; }
  // Its place in the build list, -1 when it is not listed.
  int buildIndex() const;
  bool IsValid() const;
  bool operator==(const LoadedScene& o) const { return _handle == o._handle; }

 private:
  friend class Scene;
  LoadedScene(int handle, std::string name) : _handle(handle), _name(std::move(name)) {}
  int _handle = 0;
  std::string _name;
};

// A load or unload under way; done at the end of the frame it was asked in.
class SceneOperation {
 public:
  bool isDone() const { return _isDone; }

 private:
  friend class Runtime;
  bool _isDone = false;
};

class Scene {
 public:
  using Builder = std::function<void()>;

  // Process-wide registry of scene builders by name.
  static void Register(std::string name, Builder build);
  // Replaces the others at the end of the current frame (or of the next one when called outside a
  // frame); a name without a builder leaves an empty scene of that name.
  static void Load(std::string name);
  static const std::string& activeName();

  // The build list (process-wide): index i names the builder of scene i.
  static void SetBuildScenes(std::vector<std::string> names);
  static int BuildIndexOf(std::string_view name);
  // Null, with an error in the log, when no builder has the name or the index is not listed.
  static std::shared_ptr<SceneOperation> LoadAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<SceneOperation> LoadAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Null, with an error in the log, for a scene that is not loaded and for the last loaded one.
  static std::shared_ptr<SceneOperation> UnloadAsync(const LoadedScene& scene);
  static LoadedScene GetActiveScene();
  // False for a scene that is not loaded.
  static bool SetActiveScene(const LoadedScene& scene);
  // The first loaded scene with that name or build index; invalid when none.
  static LoadedScene GetSceneByName(std::string_view name);
  static LoadedScene GetSceneByBuildIndex(int buildIndex);
  static int sceneCount();
  static LoadedScene GetSceneAt(int index);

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
