// The engine's runtime: owns every scene object, steps the clocks and runs one frame at a time in
// a fixed order (see Frame). There is one runtime at a time; the engine's static facades (Time,
// Scene, Application, ...) act on it. Tests build a fresh one per test.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SceneObject.h"

namespace Engine {

struct RuntimeOptions {
  std::uint64_t seed = 0;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
};

// A facility that takes part in the frame (routines, tweens, physics, input). Each hook runs at
// its place in Frame; the kernel tells modules when components come and go.
class RuntimeModule {
 public:
  virtual ~RuntimeModule() = default;
  // Step 4, once per fixed step: after FixedUpdate, before the simulation.
  virtual void BeforePhysicsSimulation() {}
  virtual void Simulate(float /*fixedDeltaTime*/) {}
  virtual void AfterPhysicsSimulation() {}
  // Step 5.
  virtual void ProcessInput() {}
  // Step 7: after every Update.
  virtual void AfterUpdate() {}
  // Step 8.
  virtual void AdvanceTweens() {}
  // After destruction, last in the frame.
  virtual void EndOfFrame() {}

  // The component's object became active in the scene (or the component was added to an active one).
  virtual void OnComponentActivated(Component& /*c*/) {}
  // Its object stopped being active in the scene (deactivated or about to be destroyed).
  virtual void OnComponentDeactivated(Component& /*c*/) {}
  // Destroyed: handles to it read absent from now on.
  virtual void OnComponentDestroyed(Component& /*c*/) {}
  // A behaviour was enabled or disabled while its object is active.
  virtual void OnBehaviourEnabledChanged(Behaviour& /*b*/, bool /*enabled*/) {}
  virtual void OnLayerChanged(SceneObject& /*o*/) {}
};

struct TimeState {
  int frameCount = 0;
  double time = 0.0;
  double unscaledTime = 0.0;
  double realtime = 0.0;
  double fixedTime = 0.0;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float smoothDeltaTime = 0.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  float timeScale = 1.0f;
  bool inFixedTimeStep = false;
};

struct ApplicationState;
class SceneOperation;

// A scene among the loaded ones: objects made while it is active (or while its builder runs)
// belong to it through their root.
struct LoadedSceneEntry {
  int handle = 0;
  std::string name;
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static Runtime* TryCurrent();

  // One frame of `dt` seconds of real time:
  //  1. clocks; 2. callbacks posted from other threads; 3. Start of newly active behaviours;
  //  4. fixed steps due (FixedUpdate, modules' physics hooks); 5. input; 6. Update;
  //  7. modules after Update (routines); 8. tweens; 9. LateUpdate, then OnGUI;
  //  10. deferred destruction, delayed destroys, scene load; then modules' end of frame.
  void Frame(float dt);
  void Frames(int count, float dt);
  // Frames of `dt` until `seconds` of real time have passed.
  void RunFor(float seconds, float dt);
  bool inFrame() const { return _inFrame; }

  TimeState& time() { return _time; }
  const TimeState& time() const { return _time; }
  ApplicationState& application() { return *_application; }

  // Pause, focus and quit, as the platform reports them.
  void SetApplicationPause(bool paused);
  void SetApplicationFocus(bool focused);
  // Asks the wants-to-quit handlers; when none refuses, calls OnApplicationQuit and the quitting
  // event and marks the runtime as quitting. Returns whether it quits.
  bool RequestQuit();
  bool quitRequested() const { return _quitRequested; }

  // Modules: one per type, created on first use, kept for the runtime's life.
  template <class M>
  M& Module() {
    if (M* m = FindModule<M>()) return *m;
    auto owned = std::make_unique<M>(*this);
    M* raw = owned.get();
    _modules.push_back({ModuleKey<M>(), std::move(owned)});
    return *raw;
  }
  template <class M>
  M* FindModule() const {
    for (const auto& [key, m] : _modules)
      if (key == ModuleKey<M>()) return static_cast<M*>(m.get());
    return nullptr;
  }

  // Runs an engine callback of `target`, isolating it: an exception is logged as an Exception
  // entry naming the component's type and the callback, and the caller goes on.
  template <class F>
  static void Invoke(const Component& target, std::string_view callback, F&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      LogCallbackException(target, callback, &e);
    } catch (...) {
      LogCallbackException(target, callback, nullptr);
    }
  }

  // Every live component in creation order (entries of freed components are null).
  const std::vector<Component*>& components() const { return _components; }
  std::size_t objectCount() const;
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return _objects; }

  // ---- internal: used by SceneObject, Transform, Behaviour, Templates and Scene ----
  SceneObject* CreateObject(std::string name);
  void RegisterComponent(Component& c);
  void OnComponentAdded(Component& c);
  // Takes a component out of use (a replaced transform); its memory goes at the end of the frame.
  void RetireComponent(std::unique_ptr<Component> c);
  void SetObjectActive(SceneObject& o, bool active);
  void OnParentChanged(SceneObject& o, bool wasActiveInHierarchy);
  void SetBehaviourEnabled(Behaviour& b, bool enabled);
  void NotifyLayerChanged(SceneObject& o);
  void RequestDestroy(Object& obj, float delay);
  void DestroyNow(Object& obj);
  // A single load without an operation; a later one in the same frame replaces it.
  void RequestSceneLoad(std::string name);
  // Loads and unloads that complete `op` at the end of the frame, in request order.
  void QueueSceneLoad(std::string name, bool additive, std::shared_ptr<SceneOperation> op);
  void QueueSceneUnload(int handle, std::shared_ptr<SceneOperation> op);
  void MarkPersistent(SceneObject& root);
  const std::vector<LoadedSceneEntry>& loadedScenes() const { return _loadedScenes; }
  int activeSceneHandle() const { return _activeSceneHandle; }
  // False when no loaded scene has the handle.
  bool SetActiveSceneHandle(int handle);
  const std::string& activeSceneName() const;
  void SetActiveSceneName(std::string name);

  // Construction scopes: objects made inside a template factory get no callbacks until the
  // outermost scope closes; inside a prototype scope they never do.
  void BeginConstruction(bool prototype);
  void EndConstruction();
  // Prototype cache of the templates (by entry).
  std::vector<std::pair<const TemplateEntry*, std::pair<std::uint64_t, Ref<SceneObject>>>>& prototypes() {
    return _prototypes;
  }

 private:
  template <class M>
  static const void* ModuleKey() {
    static const char key = 0;
    return &key;
  }
  using Builder = std::function<void()>;
  static void LogCallbackException(const Component& target, std::string_view callback, const std::exception* e);

  void RunStarts();
  void RunFixedSteps();
  template <class F>
  void ForEachBehaviour(F&& fn);
  void Activate(SceneObject& root);
  void Deactivate(SceneObject& root);
  void AwakeAndEnable(Behaviour& b);
  void DisableBehaviour(Behaviour& b);
  void ProcessDestruction();
  void DestroyComponentNow(Component& c, bool notifyDeactivation);
  void DestroyObjectNow(SceneObject& o);
  void FreeDestroyed();
  void ProcessSceneLoad();
  void LoadSceneNow(const std::string& name, bool additive);
  void UnloadSceneNow(int handle);
  void DestroyEverything();
  void RecomputeActiveInHierarchy(SceneObject& o);

  TimeState _time;
  std::unique_ptr<ApplicationState> _application;
  std::vector<std::unique_ptr<SceneObject>> _objects;
  std::vector<Component*> _components;
  std::vector<Behaviour*> _behaviours;
  std::vector<Ref<Behaviour>> _pendingStarts;
  std::vector<Ref<Object>> _pendingDestroy;
  std::vector<std::pair<double, Ref<Object>>> _delayedDestroy;
  std::vector<std::pair<const void*, std::unique_ptr<RuntimeModule>>> _modules;
  std::vector<std::pair<const TemplateEntry*, std::pair<std::uint64_t, Ref<SceneObject>>>> _prototypes;
  struct ConstructionFrame {
    bool prototype;
    std::vector<Ref<SceneObject>> created;
  };
  std::vector<ConstructionFrame> _construction;
  std::vector<std::unique_ptr<Component>> _graveyard;  // replaced transforms, freed at the end of the frame
  struct SceneRequest {
    bool unload = false;
    std::string name;
    bool additive = false;
    int handle = 0;
    std::shared_ptr<SceneOperation> op;  // none for RequestSceneLoad
  };
  std::vector<SceneRequest> _sceneRequests;
  std::vector<LoadedSceneEntry> _loadedScenes{{1, "Main"}};
  int _activeSceneHandle = 1;
  int _nextSceneHandle = 2;
  int _buildingScene = 0;  // the scene whose builder is running, if any
  bool _inFrame = false;
  bool _quitRequested = false;
  bool _freePending = false;
  std::uint64_t _nextCreationIndex = 0;
  bool _tearingDown = false;
};

}  // namespace Engine
