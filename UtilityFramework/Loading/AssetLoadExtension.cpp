/*
 * Completion of the loader's handle is relayed to a task the caller can wait on, while the
 * existence check blocks until the list of locations is there.
 */
#include "UtilityFramework/Loading/AssetLoadExtension.h"

AssetLoadExtension::InstanceTask AssetLoadExtension::InstantiateSync(std::string key, Engine::Transform* parent) {
  using Impl = Shared::Core::Async::ResultAsyncOperationImpl<Engine::Ref<Engine::SceneObject>>;
  auto task = std::make_shared<Impl>();
  auto handle = Engine::Addressables::InstantiateAsync(std::move(key), parent);
  // The lambda shares ownership of the task, which keeps it alive until completion. A failure also
  // ends the task as a success, with null, so callers must test the result.
  handle->Completed() += [task](const Engine::AsyncOperationHandle<Engine::Ref<Engine::SceneObject>>& h) {
    task->SuccessWithResult(h->Status() == Engine::AsyncOperationStatus::Succeeded ? h->Result() : nullptr);
  };
  return task;
}

bool AssetLoadExtension::IsExist(std::string key) {
  auto handle = Engine::Addressables::LoadResourceLocationsAsync(std::move(key));
  return !handle->WaitForCompletion().empty();
}
