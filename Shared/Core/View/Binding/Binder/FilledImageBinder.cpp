/*
 * Feeds an integer value to a presenter that draws it on an image, first at Bind and then on each
 * update.
 */
#include "Shared/Core/View/Binding/Binder/FilledImageBinder.h"

#include <utility>

namespace Shared::Core::View::Binding::Binder {

FilledImageBinder::FilledImageBinder(Engine::Image* filledImage, Repository::IIntRepository* repository,
                                     std::shared_ptr<PresenterType> presenter)
    : _filledImage(filledImage), _repository(repository), _presenter(std::move(presenter)) {}

IBinder& FilledImageBinder::Bind() {
  // The old value is ignored; the presenter gets only the new one.
  _subscription = _repository->onIntValueUpdated().Scoped([this](int, int now) { Present(now); });
  Present(_repository->Get());
  return *this;
}

void FilledImageBinder::Present(int value) {
  // Once the image is gone, the binder drops its subscription instead of calling the presenter.
  if (!_filledImage) {
    Unbind();
    return;
  }
  _presenter->Present(*this, value);
}

}  // namespace Shared::Core::View::Binding::Binder
