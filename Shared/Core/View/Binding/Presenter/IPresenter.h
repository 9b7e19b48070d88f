// Shows a bound value on a binder's element in its own way (an animation, a fill amount).
#pragma once

namespace Shared::Core::View::Binding::Presenter {

template <class TBinder, class TValue>
class IPresenter {
 public:
  virtual ~IPresenter() = default;
  virtual void Present(TBinder& binder, const TValue& value) = 0;
};

}  // namespace Shared::Core::View::Binding::Presenter
