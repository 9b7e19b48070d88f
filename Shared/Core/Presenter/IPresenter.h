// Presenters animate views: Present returns a routine that ends when the animation has ended.
// IPresenter<> is the empty marker, IPresenter<T> presents one view and IPresenter<T1, T2> a
// change from one view to another. The UI scene's roles present views held weakly (ViewRef),
// since a view may be destroyed while its animation runs.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Routine.h"

namespace Shared::Core::Presenter {

template <class... T>
class IPresenter;

template <>
class IPresenter<> {
 public:
  virtual ~IPresenter() = default;
};

template <class T>
class IPresenter<T> : public virtual IPresenter<> {
 public:
  virtual Engine::Routine Present(T view) = 0;
};

template <class T1, class T2>
class IPresenter<T1, T2> : public virtual IPresenter<> {
 public:
  virtual Engine::Routine Present(T1 from, T2 to) = 0;
};

using ViewRef = Engine::Ref<Engine::Behaviour>;

// The UI scene's roles.
class IDialogShowPresenter : public virtual IPresenter<ViewRef> {};
class IDialogHidePresenter : public virtual IPresenter<ViewRef> {};
class IUILoadingIndicatorPresenter : public virtual IPresenter<ViewRef> {};
class IFloatingMessagePresenter : public virtual IPresenter<ViewRef> {};
// The scene animates a screen change only when the object also presents a change
// (IPresenter<ViewRef, ViewRef>).
class IScreenChangePresenter : public virtual IPresenter<ViewRef> {};
class IDialogChangePresenter : public virtual IPresenter<ViewRef, ViewRef> {};

}  // namespace Shared::Core::Presenter
