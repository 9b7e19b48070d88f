// An image bound to an integer repository: every value, the first included, goes through the
// presenter (a fill amount, say).
#pragma once

#include <memory>
#include <string_view>

#include "Platform/Engine/UI/Image.h"
#include "Shared/Core/Repository/IIntRepository.h"
#include "Shared/Core/View/Binding/Binder/IBinder.h"
#include "Shared/Core/View/Binding/Presenter/IPresenter.h"

namespace Shared::Core::View::Binding::Binder {

// Carries an image, the integer repository it follows and the presenter that draws the number, and
// keeps the link alive through one subscription. The image is held by a reference that can tell
// when it has been destroyed, while the repository is a plain pointer that must outlive the
// binding.
class FilledImageBinder : public IBinder {
 public:
  static constexpr std::string_view Tag = "FilledImageBinder";
  using PresenterType = Presenter::IPresenter<FilledImageBinder, int>;

  FilledImageBinder(Engine::Image* filledImage, Repository::IIntRepository* repository,
                    std::shared_ptr<PresenterType> presenter);

  Engine::Image* FilledImage() const { return _filledImage.Get(); }
  void SetFilledImage(Engine::Image* image) { _filledImage = image; }
  Repository::IIntRepository* Repository() const { return _repository; }
  // Swaps the pointer alone: a subscription already made stays with the earlier repository until
  // it is reset.
  void SetRepository(Repository::IIntRepository* repository) { _repository = repository; }
  const std::shared_ptr<PresenterType>& Presenter() const { return _presenter; }
  void SetPresenter(std::shared_ptr<PresenterType> presenter) { _presenter = std::move(presenter); }

  IBinder& Bind() override;
  void Unbind() override { _subscription.Reset(); }

 private:
  void Present(int value);

  Engine::Ref<Engine::Image> _filledImage;
  Repository::IIntRepository* _repository;
  std::shared_ptr<PresenterType> _presenter;
  // Declared last and so destroyed first, while the presenter and image reference still exist.
  Repository::IIntRepository::OnIntValueUpdated::Subscription _subscription;
};

}  // namespace Shared::Core::View::Binding::Binder
