/*
 * Keeps a process-wide table of factories by path and runs them to make prototypes and copies.
 * Register and Unregister change an entry in place and raise its generation; Load compares that
 * number with the one in the current runtime's prototype cache and rebuilds when they differ. Load
 * and both SceneObject forms of Instantiate go through Build, which links the root to its entry;
 * Instantiate later follows that link from an object back to its factory. The mutex guards the
 * table only: factories run with it released, so they may call Templates themselves.
 */
#include "Platform/Engine/Templates.h"

#include <map>
#include <memory>
#include <mutex>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"

namespace Engine {

struct TemplateAccess {
  static void SetTemplate(SceneObject& o, const TemplateEntry* e) { o._template = e; }
};

namespace {

// Entries are held by pointer and stay in the map once made, so a TemplateEntry's address holds
// while others are added. The transparent std::less<> lets a string_view be looked up without
// making a string.
struct Registry {
  std::mutex mutex;
  std::map<std::string, std::unique_ptr<TemplateEntry>, std::less<>> entries;
};

Registry& TheRegistry() {
  static Registry r;
  return r;
}

// An unregistered path still has an entry but no factory, and counts as not found. The lock ends
// with this call; the returned pointer outlives it because entries are not erased.
TemplateEntry* FindEntry(std::string_view path) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.entries.find(path);
  return it == r.entries.end() || !it->second->build ? nullptr : it->second.get();
}

// "UI/Panel/Button" gives "Button"; a path without a slash comes back whole.
std::string LastSegment(std::string_view path) {
  auto pos = path.find_last_of('/');
  return std::string(pos == std::string_view::npos ? path : path.substr(pos + 1));
}

// Runs a factory inside a construction scope; a factory that throws or returns nothing leaves no
// half-built objects behind.
SceneObject* Build(Runtime& rt, const TemplateEntry& entry, bool prototype,
                   const std::function<void(SceneObject&)>& finish) {
  // Must be paired with EndConstruction below, also when the factory fails, which is why the
  // factory's exception is caught here and turned into a null root.
  rt.BeginConstruction(prototype);
  SceneObject* root = nullptr;
  try {
    root = entry.build();
    if (!root) Log::Error("Template '" + entry.path + "' built nothing");
  } catch (const std::exception& e) {
    Log::Exception(e, "Template '" + entry.path + "'");
    root = nullptr;
  }
  if (root) {
    TemplateAccess::SetTemplate(*root, &entry);
    // A name chosen by the factory is kept; an empty or default one becomes the last part of the
    // path.
    if (root->name().empty() || root->name() == "New Game Object") root->SetName(LastSegment(entry.path));
    // Runs before the construction scope closes, so the name, active flag, parent and position are
    // already in place at EndConstruction.
    finish(*root);
  }
  rt.EndConstruction();
  return root;
}

}  // namespace

void Templates::Register(std::string path, Factory build) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  // Replacing a factory reuses the entry, so objects that point at it are copied with the new
  // factory from then on.
  auto& slot = r.entries[path];
  if (!slot) {
    slot = std::make_unique<TemplateEntry>();
    slot->path = path;
  }
  slot->build = std::move(build);
  // Makes prototypes cached under the old number stale. Registering, unregistering and registering
  // again gives 1, 2, 3, so a prototype built at 1 is rebuilt on the next Load.
  slot->generation++;
}

bool Templates::Exists(std::string_view path) { return FindEntry(path) != nullptr; }

void Templates::Unregister(std::string_view path) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  // The entry stays (objects may point at it); it just builds nothing any more.
  auto it = r.entries.find(path);
  if (it != r.entries.end()) {
    it->second->build = nullptr;
    it->second->generation++;
  }
}

// Paths come out sorted, since the map is ordered, and unregistered ones are left out.
std::vector<std::string> Templates::Paths() {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  std::vector<std::string> out;
  for (const auto& [path, e] : r.entries)
    if (e->build) out.push_back(path);
  return out;
}

SceneObject* Templates::Load(std::string_view path) {
  TemplateEntry* entry = FindEntry(path);
  if (!entry) return nullptr;
  Runtime& rt = Runtime::Current();
  auto& cache = rt.prototypes();
  for (auto& [e, cached] : cache)
    if (e == entry) {
      // The cached prototype serves only while its generation matches and the object still exists.
      // A failed build is cached as null, so the next Load runs the factory again.
      if (cached.first == entry->generation)
        if (SceneObject* p = cached.second.Get()) return p;
      DestroyImmediate(cached.second.Get());
      SceneObject* fresh = Build(rt, *entry, true, [](SceneObject&) {});
      cached = {entry->generation, Ref<SceneObject>(fresh)};
      return fresh;
    }
  SceneObject* proto = Build(rt, *entry, true, [](SceneObject&) {});
  cache.push_back({entry, {entry->generation, Ref<SceneObject>(proto)}});
  return proto;
}

SceneObject* Instantiate(const SceneObject* original, Transform* parent, bool worldPositionStays) {
  if (!original || !original->IsAlive()) {
    Log::Error("Instantiate: the object to copy is missing");
    return nullptr;
  }
  const TemplateEntry* entry = original->sourceTemplate();
  // The factory can be gone although the link remains: the template may have been unregistered
  // after the original was made.
  if (!entry || !entry->build) {
    Log::Error("Instantiate: '" + original->name() + "' was not made from a template");
    return nullptr;
  }
  // Name and active flag are read before the factory runs, so the finishing step does not need the
  // original any more.
  std::string name = original->name();
  bool active = original->activeSelf();
  return Build(Runtime::Current(), *entry, false, [&](SceneObject& copy) {
    copy.SetName(name);
    if (!active) copy.SetActive(false);
    if (parent) copy.transform().SetParent(parent, worldPositionStays);
  });
}

SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
  if (!original || !original->IsAlive()) {
    Log::Error("Instantiate: the object to copy is missing");
    return nullptr;
  }
  const TemplateEntry* entry = original->sourceTemplate();
  if (!entry || !entry->build) {
    Log::Error("Instantiate: '" + original->name() + "' was not made from a template");
    return nullptr;
  }
  std::string name = original->name();
  bool active = original->activeSelf();
  return Build(Runtime::Current(), *entry, false, [&](SceneObject& copy) {
    copy.SetName(name);
    if (!active) copy.SetActive(false);
    if (parent) copy.transform().SetParent(parent, false);
    // World values, so they are set after the parent. Under an unrotated, unscaled parent at
    // (5,0,0), position (7,0,0) becomes local (2,0,0).
    copy.transform().SetPositionAndRotation(position, rotation);
  });
}

namespace Detail {

// Finds the matching place by position, not by name: child indices lead to the object, then the
// rank among its live components leads to the component. The walk starts at the copy itself, so
// whatever parent the copy was given does not matter.
Component* Counterpart(const Component& original, SceneObject& copy) {
  // Path of child indices from the template's root down to the original's object.
  std::vector<int> path;
  const Transform* t = &original.transform();
  while (t->parent()) {
    path.push_back(t->GetSiblingIndex());
    t = t->parent();
  }
  Transform* target = &copy.transform();
  // The indices were gathered from the bottom up and are used from the top down: {2, 0} means
  // child 0 of the root, then its child 2.
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    // The original's hierarchy may have changed since it was built; a place the copy lacks gives
    // null.
    if (*it < 0 || *it >= target->childCount()) return nullptr;
    target = target->GetChild(*it);
  }
  const auto& from = original.sceneObject().components();
  int index = 0;
  for (const auto& c : from) {
    if (c.get() == &original) break;
    // Destroyed components are not counted on either side. In a list of live, dead, live, the last
    // has rank 1 and matches the copy's second live component.
    if (c->IsAlive()) ++index;
  }
  int seen = 0;
  for (const auto& c : target->sceneObject().components()) {
    if (!c->IsAlive()) continue;
    if (seen++ == index) return c.get();
  }
  return nullptr;
}

}  // namespace Detail

}  // namespace Engine
