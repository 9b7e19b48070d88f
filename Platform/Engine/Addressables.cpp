/*
 * Runs asynchronous requests for templates, copies of them and resource locations. A request
 * becomes an operation holding its work as a function; it is tracked with a due frame, completed
 * in the runtime's update once that frame comes, and then dropped from the pending list. Copies
 * are remembered beside their operation, so releasing either the handle or the object ends both.
 * Requests and instances belong to the current runtime, while asset factories sit in one registry
 * for the whole process, guarded by a mutex.
 */
#include "Platform/Engine/Addressables.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/Time.h"

namespace Engine {

// The requests of one runtime.
class AddressablesModule final : public RuntimeModule {
 public:
  explicit AddressablesModule(Runtime&) {}

  void Track(const std::shared_ptr<AsyncOperationBase>& op) {
    auto it = _latency.find(op->key());
    // Without a set latency a request is due on the next frame. With a latency of 3, one made in
    // frame 100 is due in frame 103.
    op->_dueFrame = Time::frameCount() + (it == _latency.end() ? 1 : it->second);
    _pending.push_back(op);
    ++_live;
  }

  // A second release returns at once, so the live count falls once per operation. An operation
  // released while still pending is never completed: AfterUpdate skips it and sweeps it out.
  void Release(AsyncOperationBase& op) {
    if (op._released) return;
    op._released = true;
    --_live;
    auto it = std::find_if(_instances.begin(), _instances.end(), [&](const Instance& i) { return i.op.lock().get() == &op; });
    if (it != _instances.end()) {
      Destroy(it->object.Get());
      _instances.erase(it);
    }
  }

  bool ReleaseInstance(SceneObject& object) {
    auto it = std::find_if(_instances.begin(), _instances.end(), [&](const Instance& i) { return i.object == &object; });
    if (it == _instances.end()) return false;
    // Marking the operation makes a later release of its handle do nothing, which would otherwise
    // lower the count twice. If the handle is already gone, the count still falls, as the entry
    // stood for it.
    if (auto op = it->op.lock()) op->_released = true;
    --_live;
    _instances.erase(it);
    Destroy(&object);
    return true;
  }

  void AddInstance(SceneObject& object, AsyncOperationBase& op) {
    _instances.push_back({Ref<SceneObject>(&object), op.weak_from_this()});
  }

  // A latency of 0 makes a request due in the frame that makes it, and negative values count as 0.
  void SetLatency(std::string key, int frames) { _latency[std::move(key)] = std::max(0, frames); }
  int live() const { return _live; }

  // Step 7, with the routines: completion handlers run inside the frame, and what they destroy
  // goes at its end.
  void AfterUpdate() override {
    const int frame = Time::frameCount();
    // Requests made by the handlers join the list for a later frame.
    std::vector<std::shared_ptr<AsyncOperationBase>> batch = _pending;
    // The loop walks a copy because a handler may start a request, and growing the list would
    // invalidate its iterators. The released flag is read for each operation in turn, since an
    // earlier handler may have released a later one.
    for (const auto& op : batch)
      if (!op->IsDone() && !op->_released && frame >= op->_dueFrame) op->Complete();
    std::erase_if(_pending, [](const auto& op) { return op->IsDone() || op->_released; });
  }

 private:
  struct Instance {
    Ref<SceneObject> object;
    std::weak_ptr<AsyncOperationBase> op;  // the caller may drop the handle: the entry stands for it
  };

  std::vector<std::shared_ptr<AsyncOperationBase>> _pending;
  std::map<std::string, int, std::less<>> _latency;
  std::vector<Instance> _instances;
  int _live = 0;
};

namespace {

AddressablesModule& Module() { return Runtime::Current().Module<AddressablesModule>(); }

struct AssetRegistry {
  std::mutex mutex;
  std::map<std::string, Detail::AssetFactory, std::less<>> factories;
};

AssetRegistry& Registry() {
  // Built on first use, so factories can be registered during static initialisation, whatever the
  // order of the source files.
  static AssetRegistry r;
  return r;
}

using Pose = std::optional<std::pair<Vector3, Quaternion>>;

AsyncOperationHandle<Ref<SceneObject>> StartInstantiation(std::string key, Transform* parent, Pose pose) {
  using Op = AsyncOperation<Ref<SceneObject>>;
  Ref<Transform> parentRef(parent);
  // Remembers whether a parent was asked for. When the work runs, an empty reference alone could
  // not tell a copy wanted without a parent from one whose parent has since been destroyed, and
  // only the latter fails.
  bool hasParent = parent != nullptr;
  auto work = [key, parentRef, hasParent, pose](AsyncOperationBase& self) -> std::optional<Ref<SceneObject>> {
    SceneObject* prototype = Templates::Load(key);
    if (!prototype) {
      Log::Warning("Addressables: no template has the key '" + key + "'");
      return std::nullopt;
    }
    Transform* under = parentRef.Get();
    if (hasParent && !under) {
      Log::Warning("Addressables: the parent for '" + key + "' was destroyed before the copy was made");
      return std::nullopt;
    }
    SceneObject* copy = pose ? Instantiate(prototype, pose->first, pose->second, under) : Instantiate(prototype, under);
    if (!copy) return std::nullopt;
    // Ties the copy to its operation, so that releasing the handle also destroys the copy.
    Module().AddInstance(*copy, self);
    return Ref<SceneObject>(copy);
  };
  // The work holds its own copy of the key, so the key can be moved away here.
  auto op = std::make_shared<Op>(std::move(key), std::move(work));
  Module().Track(op);
  return op;
}

}  // namespace

AsyncOperationHandle<Ref<SceneObject>> Addressables::InstantiateAsync(std::string key, Transform* parent) {
  return StartInstantiation(std::move(key), parent, std::nullopt);
}

AsyncOperationHandle<Ref<SceneObject>> Addressables::InstantiateAsync(std::string key, Transform* parent,
                                                                      Vector3 position, Quaternion rotation) {
  return StartInstantiation(std::move(key), parent, std::pair{position, rotation});
}

// Yields the registered template itself and not a copy. It is not listed as an instance, so
// releasing the handle lowers the live count and leaves the template alone.
AsyncOperationHandle<Ref<SceneObject>> Addressables::LoadTemplateAsync(std::string key) {
  auto work = [key](AsyncOperationBase&) -> std::optional<Ref<SceneObject>> {
    SceneObject* prototype = Templates::Load(key);
    if (!prototype) {
      Log::Warning("Addressables: no template has the key '" + key + "'");
      return std::nullopt;
    }
    return Ref<SceneObject>(prototype);
  };
  auto op = std::make_shared<AsyncOperation<Ref<SceneObject>>>(key, std::move(work));
  Module().Track(op);
  return op;
}

// One key may match several kinds and then gives one entry for each. A key that matches none
// yields an empty list, not a failed request.
AsyncOperationHandle<std::vector<ResourceLocation>> Addressables::LoadResourceLocationsAsync(std::string key) {
  auto work = [key](AsyncOperationBase&) -> std::optional<std::vector<ResourceLocation>> {
    std::vector<ResourceLocation> locations;
    if (FindFactory(key)) locations.push_back({key, "Assets"});
    if (Templates::Exists(key)) locations.push_back({key, "Template"});
    if (Resources::HasText(key)) locations.push_back({key, "Text"});
    return locations;
  };
  auto op = std::make_shared<AsyncOperation<std::vector<ResourceLocation>>>(key, std::move(work));
  Module().Track(op);
  return op;
}

// The alive check comes first, so the pointer is not dereferenced for an object that is gone. The
// result is false as well for an object that was not made by a request here.
bool Addressables::ReleaseInstance(SceneObject* instance) {
  return IsAlive(instance) && Module().ReleaseInstance(*instance);
}

void Addressables::SetLatency(std::string key, int frames) { Module().SetLatency(std::move(key), frames); }
int Addressables::liveHandleCount() { return Module().live(); }

void Addressables::Track(const std::shared_ptr<AsyncOperationBase>& op) { Module().Track(op); }
void Addressables::ReleaseOperation(AsyncOperationBase& op) { Module().Release(op); }

// A factory stored under a key already in use replaces the earlier one.
void Addressables::StoreFactory(std::string key, Detail::AssetFactory factory) {
  AssetRegistry& r = Registry();
  std::lock_guard lock(r.mutex);
  r.factories[std::move(key)] = std::move(factory);
}

void Addressables::UnregisterAssets(std::string_view key) {
  AssetRegistry& r = Registry();
  std::lock_guard lock(r.mutex);
  auto it = r.factories.find(key);
  if (it != r.factories.end()) r.factories.erase(it);
}

// Returns a copy of the factory, so the caller can run it after the lock is released, even if the
// key is unregistered meanwhile.
std::optional<Detail::AssetFactory> Addressables::FindFactory(std::string_view key) {
  AssetRegistry& r = Registry();
  std::lock_guard lock(r.mutex);
  auto it = r.factories.find(key);
  if (it == r.factories.end()) return std::nullopt;
  return it->second;
}

}  // namespace Engine
