// Assets by key, delivered on a later frame: InstantiateAsync copies the template registered at
// the key; LoadAssetsAsync returns the assets a registered factory builds for the key, or the text
// resource at that path as one TextAsset, and LoadAssetAsync the first of them; LoadTemplateAsync
// returns the template's prototype; LoadResourceLocationsAsync lists what serves the key. A request completes `latency`
// frames after the frame it was made in (one by default, settable per key for tests), in the frame's step 7 (the
// modules' after-Update hook, where routines resume), in request order. A missing key completes with no result. Every
// handle counts as live until released, so tests can find leaks.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/TypeName.h"
#include "Platform/Engine/Vector.h"

namespace Engine {

class SceneObject;
class Transform;

enum class AsyncOperationStatus { None, Succeeded, Failed };

class AsyncOperationBase : public std::enable_shared_from_this<AsyncOperationBase> {
 public:
  virtual ~AsyncOperationBase() = default;
  bool IsDone() const { return _status != AsyncOperationStatus::None; }
  AsyncOperationStatus Status() const { return _status; }
  const std::string& key() const { return _key; }

 protected:
  explicit AsyncOperationBase(std::string key) : _key(std::move(key)) {}
  // Runs the work, stores the result and calls the Completed handlers (their exceptions logged).
  virtual void Complete() = 0;

  std::string _key;
  AsyncOperationStatus _status = AsyncOperationStatus::None;
  bool _released = false;

 private:
  friend class Addressables;
  friend class AddressablesModule;
  int _dueFrame = 0;
};

template <class T>
class AsyncOperation final : public AsyncOperationBase {
 public:
  using Handle = std::shared_ptr<AsyncOperation>;
  using Work = std::function<std::optional<T>(AsyncOperationBase& self)>;

  // Made by Addressables; `work` returns none when there is nothing to deliver.
  AsyncOperation(std::string key, Work work) : AsyncOperationBase(std::move(key)), _work(std::move(work)) {}

  // Empty until done, and after a failure.
  const T& Result() const { return _result; }
  Event<const Handle&>& Completed() { return _completed; }
  // Completes at once when still pending (a released request stays undone).
  const T& WaitForCompletion() {
    if (!IsDone() && !_released) Complete();
    return _result;
  }

 private:
  void Complete() override {
    std::optional<T> result;
    try {
      result = std::exchange(_work, nullptr)(*this);
    } catch (const std::exception& e) {
      Log::Exception(e, "Addressables '" + _key + "'");
    }
    if (result) _result = std::move(*result);
    _status = result ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
    try {
      _completed.Invoke(std::static_pointer_cast<AsyncOperation>(shared_from_this()));
    } catch (const std::exception& e) {
      Log::Exception(e, "Addressables.Completed '" + _key + "'");
    }
  }

  Work _work;
  T _result{};
  Event<const Handle&> _completed;
};

template <class T>
using AsyncOperationHandle = std::shared_ptr<AsyncOperation<T>>;

// A serialisable reference to one addressable asset; an unset one has no valid runtime key.
class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string runtimeKey) : _runtimeKey(std::move(runtimeKey)) {}
  const std::string& RuntimeKey() const { return _runtimeKey; }
  bool RuntimeKeyIsValid() const { return !_runtimeKey.empty(); }

 private:
  std::string _runtimeKey;
};

// One place that serves a key: "Assets" (a registered factory), "Template" or "Text" (a text
// resource).
struct ResourceLocation {
  std::string primaryKey;
  std::string providerId;
  bool operator==(const ResourceLocation&) const = default;
};

namespace Detail {
struct AssetFactory {
  const void* type = nullptr;
  std::function<std::vector<std::shared_ptr<void>>()> build;
};
}  // namespace Detail

class Addressables {
 public:
  // A copy of the template at `key`, under `parent` (kept local values) or placed at a world pose.
  // Fails when the key names no template or the given parent is gone by then.
  static AsyncOperationHandle<Ref<SceneObject>> InstantiateAsync(std::string key, Transform* parent = nullptr);
  static AsyncOperationHandle<Ref<SceneObject>> InstantiateAsync(std::string key, Transform* parent, Vector3 position,
                                                                 Quaternion rotation);
  // Every asset of the key, each passed to `perAsset` (if set) before Completed runs.
  template <class T>
  static AsyncOperationHandle<std::vector<std::shared_ptr<T>>> LoadAssetsAsync(
      std::string key, std::function<void(const std::shared_ptr<T>&)> perAsset = {});

  // The first asset of the key (or of the reference's runtime key); fails when there is none,
  // when the assets are of another type, and for a reference without a valid key.
  template <class T>
  static AsyncOperationHandle<std::shared_ptr<T>> LoadAssetAsync(std::string key);
  template <class T>
  static AsyncOperationHandle<std::shared_ptr<T>> LoadAssetAsync(const AssetReference& reference);
  // The prototype of the template at the key; fails when no template has it.
  static AsyncOperationHandle<Ref<SceneObject>> LoadTemplateAsync(std::string key);
  // Every location that serves the key, in the order assets, template, text; empty when none.
  static AsyncOperationHandle<std::vector<ResourceLocation>> LoadResourceLocationsAsync(std::string key);

  // Destroys (at the end of the frame) an object made by InstantiateAsync and releases its
  // handle; false for any other object.
  static bool ReleaseInstance(SceneObject* instance);
  // Releases a handle: a pending request never completes; an instantiated object is destroyed.
  // A second release does nothing.
  template <class T>
  static void Release(const AsyncOperationHandle<T>& handle) {
    if (handle) ReleaseOperation(*handle);
  }

  // Process-wide factories of the assets a key names.
  template <class T>
  static void RegisterAssets(std::string key, std::function<std::vector<std::shared_ptr<T>>()> build);
  static void UnregisterAssets(std::string_view key);

  // Frames from the request to its completion for this key (default 1), in this runtime.
  static void SetLatency(std::string key, int frames);
  // Handles made and not yet released in this runtime.
  static int liveHandleCount();

 private:
  static void Track(const std::shared_ptr<AsyncOperationBase>& op);
  static void ReleaseOperation(AsyncOperationBase& op);
  static void StoreFactory(std::string key, Detail::AssetFactory factory);
  static std::optional<Detail::AssetFactory> FindFactory(std::string_view key);
  // The assets of the key, or none (with a warning) when nothing of type T serves it.
  template <class T>
  static std::optional<std::vector<std::shared_ptr<T>>> FindAssets(const std::string& key);
};

template <class T>
void Addressables::RegisterAssets(std::string key, std::function<std::vector<std::shared_ptr<T>>()> build) {
  StoreFactory(std::move(key), {TypeKey<T>(), [build = std::move(build)] {
                                  std::vector<std::shared_ptr<T>> typed = build();
                                  return std::vector<std::shared_ptr<void>>(typed.begin(), typed.end());
                                }});
}

template <class T>
std::optional<std::vector<std::shared_ptr<T>>> Addressables::FindAssets(const std::string& key) {
  std::vector<std::shared_ptr<T>> assets;
  if (std::optional<Detail::AssetFactory> factory = FindFactory(key)) {
    if (factory->type != TypeKey<T>()) {
      Log::Warning("Addressables: the assets of '" + key + "' are of another type");
      return std::nullopt;
    }
    for (auto& asset : factory->build()) assets.push_back(std::static_pointer_cast<T>(asset));
  } else if constexpr (std::is_same_v<T, TextAsset>) {
    std::optional<std::string> text = Resources::LoadText(key);
    if (!text) {
      Log::Warning("Addressables: no asset has the key '" + key + "'");
      return std::nullopt;
    }
    auto slash = key.find_last_of('/');
    assets.push_back(std::make_shared<TextAsset>(
        TextAsset{slash == std::string::npos ? key : key.substr(slash + 1), std::move(*text)}));
  } else {
    Log::Warning("Addressables: no asset has the key '" + key + "'");
    return std::nullopt;
  }
  return assets;
}

template <class T>
AsyncOperationHandle<std::vector<std::shared_ptr<T>>> Addressables::LoadAssetsAsync(
    std::string key, std::function<void(const std::shared_ptr<T>&)> perAsset) {
  using Assets = std::vector<std::shared_ptr<T>>;
  auto work = [key, perAsset = std::move(perAsset)](AsyncOperationBase&) -> std::optional<Assets> {
    std::optional<Assets> assets = FindAssets<T>(key);
    if (assets && perAsset)
      for (const auto& asset : *assets) {
        try {
          perAsset(asset);
        } catch (const std::exception& e) {
          Log::Exception(e, "Addressables.LoadAssetsAsync '" + key + "'");
        }
      }
    return assets;
  };
  auto op = std::make_shared<AsyncOperation<Assets>>(key, std::move(work));
  Track(op);
  return op;
}

template <class T>
AsyncOperationHandle<std::shared_ptr<T>> Addressables::LoadAssetAsync(std::string key) {
  auto work = [key](AsyncOperationBase&) -> std::optional<std::shared_ptr<T>> {
    std::optional<std::vector<std::shared_ptr<T>>> assets = FindAssets<T>(key);
    if (!assets) return std::nullopt;
    if (assets->empty()) {
      Log::Warning("Addressables: the key '" + key + "' names no asset");
      return std::nullopt;
    }
    return assets->front();
  };
  auto op = std::make_shared<AsyncOperation<std::shared_ptr<T>>>(key, std::move(work));
  Track(op);
  return op;
}

template <class T>
AsyncOperationHandle<std::shared_ptr<T>> Addressables::LoadAssetAsync(const AssetReference& reference) {
  if (reference.RuntimeKeyIsValid()) return LoadAssetAsync<T>(reference.RuntimeKey());
  auto op = std::make_shared<AsyncOperation<std::shared_ptr<T>>>(
      "", [](AsyncOperationBase&) -> std::optional<std::shared_ptr<T>> {
        Log::Warning("Addressables: the asset reference has no valid runtime key");
        return std::nullopt;
      });
  Track(op);
  return op;
}

}  // namespace Engine
