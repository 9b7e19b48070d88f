// The common part of the text binders: a label, a repository, an optional formatter and an
// optional presenter. The first value is shown directly (the formatter's text, else the plain
// text); later values go through the presenter when there is one, else they are shown the same
// way.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Platform/Engine/UI/Text.h"
#include "Shared/Core/View/Binding/Binder/IBinder.h"
#include "Shared/Core/View/Binding/Binder/ITextFormatter.h"
#include "Shared/Core/View/Binding/Presenter/IPresenter.h"

namespace Shared::Core::View::Binding::Binder {

// Self: the binder class (its presenter is given the binder); Repo: the repository interface;
// Value: the repository's value type. Self provides `static std::shared_ptr<void> Subscribe(Repo&,
// std::function<void(const Value&)>)` and `static std::string PlainText(const Value&)`.
template <class Self, class Repo, class Value>
class TextBinder : public IBinder {
 public:
  using Formatter = ITextFormatter<Value>;
  using PresenterType = Presenter::IPresenter<Self, Value>;

  TextBinder(Engine::Text* textLabel, Repo* repository, std::shared_ptr<Formatter> textFormatter,
             std::shared_ptr<PresenterType> presenter)
      : _textLabel(textLabel),
        _repository(repository),
        _textFormatter(std::move(textFormatter)),
        _presenter(std::move(presenter)) {}

  Engine::Text* TextLabel() const { return _textLabel.Get(); }
  void SetTextLabel(Engine::Text* label) { _textLabel = label; }
  Repo* Repository() const { return _repository; }
  void SetRepository(Repo* repository) { _repository = repository; }
  const std::shared_ptr<Formatter>& TextFormatter() const { return _textFormatter; }
  void SetTextFormatter(std::shared_ptr<Formatter> formatter) { _textFormatter = std::move(formatter); }
  const std::shared_ptr<PresenterType>& Presenter() const { return _presenter; }
  void SetPresenter(std::shared_ptr<PresenterType> presenter) { _presenter = std::move(presenter); }

  IBinder& Bind() override {
    _subscription = Self::Subscribe(*_repository, [this](const Value& v) { OnChanged(v); });
    Show(_repository->Get());
    return *this;
  }
  void Unbind() override { _subscription.reset(); }

 private:
  void OnChanged(const Value& value) {
    if (!_textLabel) {
      Unbind();
      return;
    }
    if (_presenter)
      _presenter->Present(static_cast<Self&>(*this), value);
    else
      Show(value);
  }
  void Show(const Value& value) {
    if (Engine::Text* label = _textLabel.Get())
      label->SetText(_textFormatter ? _textFormatter->Format(value) : Self::PlainText(value));
  }

  Engine::Ref<Engine::Text> _textLabel;
  Repo* _repository;
  std::shared_ptr<Formatter> _textFormatter;
  std::shared_ptr<PresenterType> _presenter;
  // The repository event's subscription; empty while unbound.
  std::shared_ptr<void> _subscription;
};

}  // namespace Shared::Core::View::Binding::Binder
