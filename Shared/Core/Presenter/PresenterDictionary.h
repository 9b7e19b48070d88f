// Presenters chosen by the run-time class of the view: PresenterDictionary<T> keys by the view's
// full class name, PresenterDictionary<T1, T2> by "from->to" of both classes. A view whose class
// has no presenter is not animated.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "Shared/Core/Presenter/IPresenter.h"

namespace Shared::Core::Presenter {

namespace Detail {
// Answers an empty name for a view that is gone, which both Present methods treat as an error and
// not as a class without a presenter.
inline std::string_view FullNameOf(const ViewRef& view) {
  const Engine::Behaviour* v = view.Get();
  return v ? v->GetTypeFullName() : std::string_view();
}
// Serves the exception texts, where a view that is gone reads as "null".
inline std::string NameOf(const ViewRef& view) {
  const Engine::Behaviour* v = view.Get();
  return v ? v->name() : "null";
}
}  // namespace Detail

template <class... T>
class PresenterDictionary;

template <>
class PresenterDictionary<ViewRef> : public IPresenter<ViewRef> {
 public:
  using Presenters = std::map<std::string, std::shared_ptr<IPresenter<ViewRef>>, std::less<>>;
  explicit PresenterDictionary(Presenters presenters) : _presenters(std::move(presenters)) {}

  // Throws std::invalid_argument for a view that is gone; this is no coroutine, so the exception
  // reaches the caller at the call itself.
  Engine::Routine Present(ViewRef view) override {
    std::string_view key = Detail::FullNameOf(view);
    if (key.empty()) throw std::invalid_argument("string.IsNullOrEmpty(key) for " + Detail::NameOf(view));
    // The map's std::less<> lets find compare the string_view directly, without building a
    // std::string.
    auto it = _presenters.find(key);
    // A registered presenter is called unchecked, so the map must hold no null pointers.
    return it == _presenters.end() ? Engine::Routine() : it->second->Present(std::move(view));
  }

 private:
  Presenters _presenters;
};

template <>
class PresenterDictionary<ViewRef, ViewRef> : public IPresenter<ViewRef, ViewRef> {
 public:
  using Presenters = std::map<std::string, std::shared_ptr<IPresenter<ViewRef, ViewRef>>, std::less<>>;
  explicit PresenterDictionary(Presenters presenters) : _presenters(std::move(presenters)) {}

  Engine::Routine Present(ViewRef from, ViewRef to) override {
    std::string_view fromName = Detail::FullNameOf(from);
    std::string_view toName = Detail::FullNameOf(to);
    if (fromName.empty() || toName.empty())
      throw std::invalid_argument("string.IsNullOrEmpty(key) for " + Detail::NameOf(from) + ", " + Detail::NameOf(to));
    // A change from A.Home to A.Shop looks up "A.Home->A.Shop"; the way back needs its own entry,
    // "A.Shop->A.Home".
    auto it = _presenters.find(std::string(fromName) + "->" + std::string(toName));
    return it == _presenters.end() ? Engine::Routine() : it->second->Present(std::move(from), std::move(to));
  }

 private:
  Presenters _presenters;
};

}  // namespace Shared::Core::Presenter
