#include "Platform/Engine/Scene.h"

#include <map>
#include <mutex>

namespace Engine {

namespace {

struct Builders {
  std::mutex mutex;
  std::map<std::string, Scene::Builder, std::less<>> byName;
};

Builders& TheBuilders() {
  static Builders b;
  return b;
}

bool LiveAndActive(const SceneObject& o) { return o.IsAlive() && !o.isPrototype() && o.activeInHierarchy(); }

}  // namespace

void Scene::Register(std::string name, Builder build) {
  Builders& b = TheBuilders();
  std::lock_guard lock(b.mutex);
  b.byName[std::move(name)] = std::move(build);
}

void Scene::Load(std::string name) { Runtime::Current().RequestSceneLoad(std::move(name)); }

const std::string& Scene::activeName() { return Runtime::Current().activeSceneName(); }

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

std::vector<SceneObject*> Scene::RootObjects() {
  std::vector<SceneObject*> out;
  for (const auto& o : Runtime::Current().objects())
    if (o->IsAlive() && !o->isPrototype() && !o->transform().parent()) out.push_back(o.get());
  return out;
}

void Scene::DontDestroyOnLoad(SceneObject* obj) {
  if (!obj || !obj->IsAlive()) return;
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

void Runtime::ProcessSceneLoad() {
  if (!_sceneLoadPending) return;
  _sceneLoadPending = false;
  std::string name = std::move(_pendingScene);
  std::vector<Ref<SceneObject>> doomed;
  for (auto& o : _objects)
    if (o->IsAlive() && !o->isPrototype() && !o->_transform->parent() && !o->_persistent) doomed.emplace_back(o.get());
  for (auto& ref : doomed)
    if (SceneObject* o = ref.Get()) DestroyObjectNow(*o);
  FreeDestroyed();
  _activeScene = name;
  Builder build;
  {
    Builders& b = TheBuilders();
    std::lock_guard lock(b.mutex);
    if (auto it = b.byName.find(name); it != b.byName.end()) build = it->second;
  }
  if (!build) return;
  try {
    build();
  } catch (const std::exception& e) {
    Log::Exception(e, "Scene '" + name + "'");
  }
}

}  // namespace Engine
