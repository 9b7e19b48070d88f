/*
 * Builders are looked up by name in a process-wide table, and scene changes are queued on the
 * current runtime instead of being made inside the call. ProcessSceneLoad later drains that queue,
 * sends each request to LoadSceneNow or UnloadSceneNow, and marks its operation done. One mutex
 * guards both the builder table and the build list. The lookups scan the runtime's own lists from
 * the front, skipping dead objects and prototypes. A LoadedScene holds just a handle and a name,
 * so its validity is worked out from the loaded entries each time it is asked.
 */
#include "Platform/Engine/Scene.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace Engine {

namespace {

struct Builders {
  std::mutex mutex;
  std::map<std::string, Scene::Builder, std::less<>> byName;
  std::vector<std::string> buildList;
};

Builders& TheBuilders() {
  static Builders b;
  return b;
}

// Returns a copy, so the lock is released before the builder runs. A builder may therefore call
// Register, LoadAsync or BuildIndexOf, which take the same non-recursive mutex. An unknown name
// gives an empty function, which callers test as false.
Scene::Builder FindBuilder(std::string_view name) {
  Builders& b = TheBuilders();
  std::lock_guard lock(b.mutex);
  auto it = b.byName.find(name);
  return it == b.byName.end() ? Scene::Builder{} : it->second;
}

const LoadedSceneEntry* FindLoaded(int handle) {
  for (const LoadedSceneEntry& e : Runtime::Current().loadedScenes())
    if (e.handle == handle) return &e;
  return nullptr;
}

bool LiveAndActive(const SceneObject& o) { return o.IsAlive() && !o.isPrototype() && o.activeInHierarchy(); }

}  // namespace

void Scene::Register(std::string name, Builder build) {
  Builders& b = TheBuilders();
  std::lock_guard lock(b.mutex);
  // Registering a name again replaces its earlier builder.
  b.byName[std::move(name)] = std::move(build);
}

void Scene::Load(std::string name) { Runtime::Current().RequestSceneLoad(std::move(name)); }

const std::string& Scene::activeName() { return Runtime::Current().activeSceneName(); }

void Scene::SetBuildScenes(std::vector<std::string> names) {
  Builders& b = TheBuilders();
  std::lock_guard lock(b.mutex);
  b.buildList = std::move(names);
}

// A name listed twice answers with its first place: in {"A", "B", "A"}, "A" gives 0.
int Scene::BuildIndexOf(std::string_view name) {
  Builders& b = TheBuilders();
  std::lock_guard lock(b.mutex);
  auto it = std::find(b.buildList.begin(), b.buildList.end(), name);
  return it == b.buildList.end() ? -1 : static_cast<int>(it - b.buildList.begin());
}

std::shared_ptr<SceneOperation> Scene::LoadAsync(std::string name, LoadSceneMode mode) {
  // The name is checked when the request is made, so the caller learns of a bad one at once. Load
  // makes no such check.
  if (!FindBuilder(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded: no builder has that name");
    return nullptr;
  }
  auto op = std::make_shared<SceneOperation>();
  // The queue and the caller share the operation; ProcessSceneLoad sets its flag through the
  // queue's copy.
  Runtime::Current().QueueSceneLoad(std::move(name), mode == LoadSceneMode::Additive, op);
  return op;
}

std::shared_ptr<SceneOperation> Scene::LoadAsync(int buildIndex, LoadSceneMode mode) {
  std::string name;
  {
    Builders& b = TheBuilders();
    std::lock_guard lock(b.mutex);
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= b.buildList.size()) {
      Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: the build lists " +
                 std::to_string(b.buildList.size()) + " scenes");
      return nullptr;
    }
    name = b.buildList[static_cast<std::size_t>(buildIndex)];
  }
  return LoadAsync(std::move(name), mode);
}

std::shared_ptr<SceneOperation> Scene::UnloadAsync(const LoadedScene& scene) {
  if (!scene.IsValid()) {
    Log::Error("Scene to unload is not loaded: '" + scene.name() + "'");
    return nullptr;
  }
  // This counts the scenes loaded now, not the unloads already queued. With two scenes loaded,
  // unloading both in one frame passes here twice, and UnloadSceneNow then refuses the second,
  // which is why it repeats the test.
  if (sceneCount() < 2) {
    Log::Error("Unloading the last loaded scene '" + scene.name() + "' is not supported");
    return nullptr;
  }
  auto op = std::make_shared<SceneOperation>();
  Runtime::Current().QueueSceneUnload(scene.handle(), op);
  return op;
}

LoadedScene Scene::GetActiveScene() {
  const LoadedSceneEntry* e = FindLoaded(Runtime::Current().activeSceneHandle());
  return e ? LoadedScene(e->handle, e->name) : LoadedScene();
}

bool Scene::SetActiveScene(const LoadedScene& scene) { return Runtime::Current().SetActiveSceneHandle(scene.handle()); }

LoadedScene Scene::GetSceneByName(std::string_view name) {
  for (const LoadedSceneEntry& e : Runtime::Current().loadedScenes())
    if (e.name == name) return LoadedScene(e.handle, e.name);
  return {};
}

LoadedScene Scene::GetSceneByBuildIndex(int buildIndex) {
  // BuildIndexOf gives -1 for an unlisted scene, so without the sign test an argument of -1 would
  // match the first unlisted one.
  for (const LoadedSceneEntry& e : Runtime::Current().loadedScenes())
    if (buildIndex >= 0 && BuildIndexOf(e.name) == buildIndex) return LoadedScene(e.handle, e.name);
  return {};
}

int Scene::sceneCount() { return static_cast<int>(Runtime::Current().loadedScenes().size()); }

LoadedScene Scene::GetSceneAt(int index) {
  const auto& scenes = Runtime::Current().loadedScenes();
  if (index < 0 || static_cast<std::size_t>(index) >= scenes.size()) return {};
  const LoadedSceneEntry& e = scenes[static_cast<std::size_t>(index)];
  return LoadedScene(e.handle, e.name);
}

int LoadedScene::buildIndex() const { return _handle ? Scene::BuildIndexOf(_name) : -1; }

bool LoadedScene::IsValid() const {
  // The runtime is tested before FindLoaded, which goes through Runtime::Current(), so a
  // LoadedScene can be asked even when no runtime exists.
  Runtime* rt = Runtime::TryCurrent();
  return _handle && rt && FindLoaded(_handle);
}

// A plain name matches an active object at any depth, while any slash restricts the first part to
// roots. "/A/B" gives first "A" and rest "B"; "/A" and "A/" both leave rest empty and return the
// root itself. When a matching root lacks an active descendant at rest, the search goes on to the
// next root of that name.
SceneObject* Scene::Find(std::string_view nameOrPath) {
  std::string_view first = nameOrPath;
  std::string_view rest;
  bool isPath = false;
  if (auto slash = nameOrPath.find('/'); slash != std::string_view::npos) {
    isPath = true;
    first = nameOrPath.substr(0, slash);
    rest = nameOrPath.substr(slash + 1);
    if (first.empty()) {  // a leading '/' names a root
      auto next = rest.find('/');
      first = rest.substr(0, next);
      rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
    }
  }
  for (const auto& o : Runtime::Current().objects()) {
    if (!LiveAndActive(*o) || o->name() != first) continue;
    if (!isPath) return o.get();
    if (o->transform().parent()) continue;
    if (rest.empty()) return o.get();
    if (Transform* t = o->transform().Find(rest); t && LiveAndActive(t->sceneObject())) return &t->sceneObject();
  }
  return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) {
  for (const auto& o : Runtime::Current().objects())
    if (LiveAndActive(*o) && o->CompareTag(tag)) return o.get();
  return nullptr;
}

std::vector<SceneObject*> Scene::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<SceneObject*> out;
  for (const auto& o : Runtime::Current().objects())
    if (LiveAndActive(*o) && o->CompareTag(tag)) out.push_back(o.get());
  return out;
}

// Inactive roots are included here, unlike in the name and tag lookups, and so are persistent
// ones.
std::vector<SceneObject*> Scene::RootObjects() {
  std::vector<SceneObject*> out;
  for (const auto& o : Runtime::Current().objects())
    if (o->IsAlive() && !o->isPrototype() && !o->transform().parent()) out.push_back(o.get());
  return out;
}

void Scene::DontDestroyOnLoad(SceneObject* obj) {
  if (!obj || !obj->IsAlive()) return;
  // The mark goes on the root because loads and unloads test the flag on roots alone.
  Runtime::Current().MarkPersistent(obj->transform().root().sceneObject());
}

bool Scene::Accepts(const Component* c, bool includeInactive) {
  if (!c->IsAlive()) return false;
  const SceneObject& o = c->sceneObject();
  if (o.isPrototype() || !o.IsAlive()) return false;
  if (includeInactive) return true;
  return o.activeInHierarchy();
}

void Runtime::MarkPersistent(SceneObject& root) { root._persistent = true; }

const std::string& Runtime::activeSceneName() const {
  for (const LoadedSceneEntry& e : _loadedScenes)
    if (e.handle == _activeSceneHandle) return e.name;
  // A static empty string gives the returned reference something that outlives the call when no
  // entry is active.
  static const std::string none;
  return none;
}

void Runtime::SetActiveSceneName(std::string name) {
  for (LoadedSceneEntry& e : _loadedScenes)
    if (e.handle == _activeSceneHandle) e.name = std::move(name);
}

bool Runtime::SetActiveSceneHandle(int handle) {
  for (const LoadedSceneEntry& e : _loadedScenes)
    if (e.handle == handle) {
      _activeSceneHandle = handle;
      return true;
    }
  return false;
}

void Runtime::ProcessSceneLoad() {
  if (_sceneRequests.empty()) return;
  // Requests made by the builders wait for the next frame.
  std::vector<SceneRequest> batch;
  // Swapping empties the queue before any builder runs, so new requests cannot disturb the loop
  // over this batch.
  batch.swap(_sceneRequests);
  for (SceneRequest& r : batch) {
    if (r.unload)
      UnloadSceneNow(r.handle);
    else
      LoadSceneNow(r.name, r.additive);
    // Done means processed: the flag is also set when the unload was refused or the builder's
    // exception was logged. Requests without an operation are skipped.
    if (r.op) r.op->_isDone = true;
  }
}

void Runtime::LoadSceneNow(const std::string& name, bool additive) {
  if (!additive) {
    // The roots are gathered before any is destroyed, so the loop over _objects is finished by
    // then. Each Ref is asked again before use, which skips an object that went with an earlier
    // one.
    std::vector<Ref<SceneObject>> doomed;
    for (auto& o : _objects)
      if (o->IsAlive() && !o->isPrototype() && !o->_transform->parent() && !o->_persistent)
        doomed.emplace_back(o.get());
    for (auto& ref : doomed)
      if (SceneObject* o = ref.Get()) DestroyObjectNow(*o);
    FreeDestroyed();
    _loadedScenes.clear();
  }
  const int handle = _nextSceneHandle++;
  // The entry is added and, for a single load, made active before the builder runs, so the builder
  // already sees its own scene. It also means a name without a builder still leaves an empty
  // scene.
  _loadedScenes.push_back({handle, name});
  if (!additive) _activeSceneHandle = handle;
  Scene::Builder build = FindBuilder(name);
  if (!build) return;
  // The previous value is put back after the build, including after a caught exception. Otherwise
  // objects made later would still count as built by this scene.
  const int outer = _buildingScene;
  _buildingScene = handle;
  try {
    build();
  } catch (const std::exception& e) {
    Log::Exception(e, "Scene '" + name + "'");
  }
  _buildingScene = outer;
}

void Runtime::UnloadSceneNow(int handle) {
  auto it = std::find_if(_loadedScenes.begin(), _loadedScenes.end(), [&](const auto& e) { return e.handle == handle; });
  if (it == _loadedScenes.end()) return;
  if (_loadedScenes.size() < 2) {
    Log::Error("Unloading the last loaded scene '" + it->name + "' is not supported");
    return;
  }
  _loadedScenes.erase(it);
  // Entries are appended as they load, so the front is the oldest scene left: with handles 3, 4
  // and 5, unloading active 3 makes 4 active. The erase has to come first, or the front could be
  // the scene being removed.
  if (_activeSceneHandle == handle) _activeSceneHandle = _loadedScenes.front().handle;
  std::vector<Ref<SceneObject>> doomed;
  // Only a root's _scene is compared, since children follow their root. Persistent roots stay even
  // when they were made in this scene.
  for (auto& o : _objects)
    if (o->IsAlive() && !o->isPrototype() && !o->_transform->parent() && !o->_persistent && o->_scene == handle)
      doomed.emplace_back(o.get());
  for (auto& ref : doomed)
    if (SceneObject* o = ref.Get()) DestroyObjectNow(*o);
}

}  // namespace Engine
