// A scene behaviour that pools copies of one template object: released objects are parked,
// inactive, under a transform of its own and handed out again, oldest first.
#pragma once

#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Shared/Service/Schedule/IObjectPool.h"

namespace Shared::Service::Schedule {

class SceneObjectPool : public Engine::Behaviour, public IObjectPool {
  ENGINE_COMPONENT("Shared.Service.Schedule.SceneObjectPool")

 public:
  // The object copied when the pool is empty, and where released objects are parked.
  void SetTemplate(Engine::SceneObject* objectTemplate) { _template = objectTemplate; }
  void SetMyTransform(Engine::Transform* myTransform) { _myTransform = myTransform; }

  using IObjectPool::Get;
  // A parked object, still inactive (the caller activates it), or a new copy of the template.
  Engine::SceneObject* Get() override;
  // Parks the object; one already parked is left as it is (logged).
  void Release(Engine::SceneObject* obj) override;

  std::size_t Count() const { return _pool.size(); }

 private:
  Engine::Ref<Engine::SceneObject> _template;
  Engine::Ref<Engine::Transform> _myTransform;
  std::vector<Engine::Ref<Engine::SceneObject>> _pool;
};

}  // namespace Shared::Service::Schedule
