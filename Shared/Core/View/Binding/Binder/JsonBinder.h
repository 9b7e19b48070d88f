// A view bound to a JSON record repository: every saved record, and the current one at Bind,
// goes to the presenter, which shows it on the view.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "Platform/Engine/Object.h"
#include "Shared/Core/Repository/IJsonRepository.h"
#include "Shared/Core/View/Binding/Binder/IBinder.h"
#include "Shared/Core/View/Binding/Presenter/IPresenter.h"

namespace Shared::Core::View::Binding::Binder {

template <class TView, class T>
class JsonBinder : public IBinder {
 public:
  static constexpr std::string_view Tag = "JsonBinder";
  using PresenterType = Presenter::IPresenter<JsonBinder, T>;

  JsonBinder(TView* view, Repository::IJsonRepository<T>* repository, std::shared_ptr<PresenterType> presenter)
      : _view(view), _repository(repository), _presenter(std::move(presenter)) {}

  TView* View() const { return _view.Get(); }
  void SetView(TView* view) { _view = view; }
  Repository::IJsonRepository<T>* Repository() const { return _repository; }
  void SetRepository(Repository::IJsonRepository<T>* repository) { _repository = repository; }
  const std::shared_ptr<PresenterType>& Presenter() const { return _presenter; }
  void SetPresenter(std::shared_ptr<PresenterType> presenter) { _presenter = std::move(presenter); }

  // A repository with nothing stored and no default has no current record to present.
  IBinder& Bind() override {
    _subscription = _repository->onValueUpdated().Scoped([this](const T& value) { Present(value); });
    if (std::optional<T> current = _repository->Get()) Present(*current);
    return *this;
  }
  void Unbind() override { _subscription.Reset(); }

 private:
  void Present(const T& value) {
    if (!_view) {
      Unbind();
      return;
    }
    _presenter->Present(*this, value);
  }

  Engine::Ref<TView> _view;
  Repository::IJsonRepository<T>* _repository;
  std::shared_ptr<PresenterType> _presenter;
  typename Repository::IJsonRepository<T>::OnValueUpdated::Subscription _subscription;
};

}  // namespace Shared::Core::View::Binding::Binder
