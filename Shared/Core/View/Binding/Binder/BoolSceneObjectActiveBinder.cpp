/*
 * Mirrors a flag onto a scene object's active state, once at Bind and again on each change event.
 */
#include "Shared/Core/View/Binding/Binder/BoolSceneObjectActiveBinder.h"

namespace Shared::Core::View::Binding::Binder {

IBinder& BoolSceneObjectActiveBinder::Bind() {
  _subscription = _repository->onValueChanged().Scoped([this](bool value) { Apply(value); });
  Apply(_repository->Get());
  return *this;
}

void BoolSceneObjectActiveBinder::Apply(bool value) {
  Engine::SceneObject* sceneObj = _sceneObj.Get();
  if (!sceneObj) {
    Unbind();
    return;
  }
  // With value true and _isReversed true the result is false, so the object is hidden.
  sceneObj->SetActive(value != _isReversed);
}

}  // namespace Shared::Core::View::Binding::Binder
