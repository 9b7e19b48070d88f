// Loads through the engine's addressable-asset loader, by key or by asset reference, waiting
// either as an operation (asynchronously) or by blocking. A failed load gives the default value
// (null). Nothing loaded here is released here.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Platform/Engine/Addressables.h"
#include "Platform/Engine/SceneObject.h"
#include "Shared/Core/Async/ResultAsyncOperationImpl.h"

class AssetLoadExtension {
 public:
  template <class T>
  using Task = std::shared_ptr<Shared::Core::Async::IResultAsyncOperation<std::shared_ptr<T>>>;
  template <class T>
  using Callback = std::function<void(const std::shared_ptr<T>&)>;
  using InstanceTask = std::shared_ptr<Shared::Core::Async::IResultAsyncOperation<Engine::Ref<Engine::SceneObject>>>;

  // A reference without a valid runtime key calls back with null at once and loads nothing. The
  // callback gets the asset (null on failure) and the task then ends with it; an error raised on
  // the way fails the task with its text.
  template <class T>
  static Task<T> LoadAsync(const Engine::AssetReference& reference, Callback<T> callback = {}) {
    if (!reference.RuntimeKeyIsValid()) {
      auto task = std::make_shared<Shared::Core::Async::ResultAsyncOperationImpl<std::shared_ptr<T>>>();
      Finish<T>(task, callback, nullptr);
      return task;
    }
    return Await<T>(Engine::Addressables::LoadAssetAsync<T>(reference), std::move(callback));
  }
  template <class T>
  static Task<T> LoadAsync(std::string key, Callback<T> callback = {}) {
    return Await<T>(Engine::Addressables::LoadAssetAsync<T>(std::move(key)), std::move(callback));
  }

  // Blocks; null on failure and, without loading anything, for a reference with no valid key.
  template <class T>
  static std::shared_ptr<T> LoadSync(const Engine::AssetReference& reference) {
    if (!reference.RuntimeKeyIsValid()) return nullptr;
    auto handle = Engine::Addressables::LoadAssetAsync<T>(reference);
    handle->WaitForCompletion();
    return handle->Status() == Engine::AsyncOperationStatus::Succeeded ? handle->Result() : nullptr;
  }

  // Blocks; the T of the keyed template, null when it fails to load or has no T.
  template <class T>
  static T* LoadTemplateSync(std::string key) {
    auto handle = Engine::Addressables::LoadTemplateAsync(std::move(key));
    handle->WaitForCompletion();
    if (handle->Status() != Engine::AsyncOperationStatus::Succeeded) return nullptr;
    Engine::SceneObject* prototype = handle->Result().Get();
    return prototype ? prototype->GetComponent<T>() : nullptr;
  }

  // Despite its name, asynchronous: a copy of the keyed template under parent in the parent's
  // local space, tracked by the loader; the task ends with it, or with null.
  static InstanceTask InstantiateSync(std::string key, Engine::Transform* parent = nullptr);

  // Blocks; whether the loader has at least one location for the key.
  static bool IsExist(std::string key);

 private:
  template <class T>
  static void Finish(const std::shared_ptr<Shared::Core::Async::ResultAsyncOperationImpl<std::shared_ptr<T>>>& task,
                     const Callback<T>& callback, std::shared_ptr<T> asset) {
    try {
      if (callback) callback(asset);
    } catch (const std::exception& e) {
      task->Fail(e.what());
      return;
    }
    task->SuccessWithResult(std::move(asset));
  }

  template <class T>
  static Task<T> Await(const Engine::AsyncOperationHandle<std::shared_ptr<T>>& handle, Callback<T> callback) {
    auto task = std::make_shared<Shared::Core::Async::ResultAsyncOperationImpl<std::shared_ptr<T>>>();
    handle->Completed() +=
        [task, callback = std::move(callback)](const Engine::AsyncOperationHandle<std::shared_ptr<T>>& h) {
          Finish<T>(task, callback, h->Status() == Engine::AsyncOperationStatus::Succeeded ? h->Result() : nullptr);
        };
    return task;
  }
};
