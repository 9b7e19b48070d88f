// A scene object shown while a flag holds (or, reversed, while it does not).
#pragma once

#include "Platform/Engine/SceneObject.h"
#include "Shared/Core/Repository/IBoolRepository.h"
#include "Shared/Core/View/Binding/Binder/IBinder.h"

namespace Shared::Core::View::Binding::Binder {

// Does nothing until Bind, which subscribes to the repository and applies the current value;
// Unbind stops the updates. The repository is a plain pointer that the binder does not own: it
// must be non-null at Bind and stay alive while bound.
class BoolSceneObjectActiveBinder : public IBinder {
 public:
  BoolSceneObjectActiveBinder(Engine::SceneObject* sceneObj, Repository::IBoolRepository* repository, bool isReversed)
      : _sceneObj(sceneObj), _repository(repository), _isReversed(isReversed) {}

  Engine::SceneObject* SceneObj() const { return _sceneObj.Get(); }
  void SetSceneObj(Engine::SceneObject* sceneObj) { _sceneObj = sceneObj; }
  Repository::IBoolRepository* Repository() const { return _repository; }
  // Leaves an existing subscription on the previous repository; call Bind again to follow the new
  // one.
  void SetRepository(Repository::IBoolRepository* repository) { _repository = repository; }
  bool IsReversed() const { return _isReversed; }
  // Does not refresh the object; the new sense shows at the next change or Bind.
  void SetIsReversed(bool isReversed) { _isReversed = isReversed; }

  IBinder& Bind() override;
  void Unbind() override { _subscription.Reset(); }

 private:
  void Apply(bool value);

  Engine::Ref<Engine::SceneObject> _sceneObj;
  Repository::IBoolRepository* _repository;
  bool _isReversed;
  Repository::IBoolRepository::OnValueChanged::Subscription _subscription;
};

}  // namespace Shared::Core::View::Binding::Binder
