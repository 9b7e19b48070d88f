#include "Shared/Service/Schedule/SceneObjectPool.h"

#include <algorithm>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Templates.h"

namespace Shared::Service::Schedule {

Engine::SceneObject* SceneObjectPool::Get() {
  // Parked objects destroyed by someone else are passed over.
  while (!_pool.empty()) {
    Engine::SceneObject* parked = _pool.front().Get();
    _pool.erase(_pool.begin());
    if (parked) return parked;
  }
  return Engine::Instantiate(_template.Get());
}

void SceneObjectPool::Release(Engine::SceneObject* obj) {
  if (!Engine::IsAlive(obj)) return;
  if (std::any_of(_pool.begin(), _pool.end(), [&](const auto& ref) { return ref.Get() == obj; })) {
    // Parking it twice would hand the same object to two callers.
    Engine::Log::Warning("SceneObjectPool->Release: " + obj->name() + " is already in the pool");
    return;
  }
  obj->transform().SetParent(_myTransform.Get());
  obj->SetActive(false);
  _pool.emplace_back(obj);
}

}  // namespace Shared::Service::Schedule
