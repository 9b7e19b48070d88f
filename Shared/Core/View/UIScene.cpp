/*
 * Carries out the scene's requests by changing its records at once and leaving the animation, and
 * the removal of old views, to routines. The stack, the current screen and the pending operations
 * therefore describe the new state while an old view is still on its way out. A routine that
 * resumes checks those records again before it dismisses a dialog or screen, because the view may
 * have been destroyed or shown again during the wait. Views are held by references that turn empty
 * on destruction, so a cache entry may exist without a view. Inject must have supplied the
 * template repository before a view can be created from a template.
 */
#include "Shared/Core/View/UIScene.h"

#include <algorithm>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Templates.h"
#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::Core::View {

namespace {

// A host that wakes later takes the reference over from an earlier one.
Engine::Ref<UIScene>& InstanceRef() {
  static Engine::Ref<UIScene> instance;
  return instance;
}

bool IsSingleton(const Engine::Behaviour& view) { return dynamic_cast<const IUISingleton*>(&view) != nullptr; }

// The live view cached under the name, or null.
template <class Cache>
Engine::Behaviour* Cached(const Cache& cache, std::string_view fullName) {
  // A name can still be found after its view was destroyed; the empty reference then gives null,
  // just as an unknown name does, and the showing methods create a new view.
  const auto* entry = cache.Find(fullName);
  return entry ? entry->Get() : nullptr;
}

}  // namespace

UIScene* UIScene::Instance() { return InstanceRef().Get(); }

void UIScene::Inject(IoC::Resolver& resolver) {
  // Only the repository is asked for with Resolve. The rest may be absent: without a pool a
  // showing is logged and dropped, and without a presenter a default is used or the animation is
  // skipped.
  _templateRepository = resolver.Resolve<Repository::Template::ITemplateRepository>();
  _uiFloatingMessagePool = resolver.TryResolve<FloatingMessagePool>();
  _uiActivityIndicatorPool = resolver.TryResolve<ActivityIndicatorPool>();
  _screenChangePresenter = resolver.TryResolve<Presenter::IScreenChangePresenter>();
  _dialogShownPresenter = resolver.TryResolve<Presenter::IDialogShowPresenter>();
  _dialogHidePresenter = resolver.TryResolve<Presenter::IDialogHidePresenter>();
  _dialogChangePresenter = resolver.TryResolve<Presenter::IDialogChangePresenter>();
  _loadingIndicatorPresenter = resolver.TryResolve<Presenter::IUILoadingIndicatorPresenter>();
  _floatingMessagePresenter = resolver.TryResolve<Presenter::IFloatingMessagePresenter>();
}

void UIScene::Awake() {
  IoCBehaviour::Awake();
  InstanceRef() = this;
}

void UIScene::Update() {
  // Runs before the back key is looked at, so the handlers of views destroyed since the last frame
  // are already gone when the key is offered.
  ForgetDestroyedDialogs();
  if (Engine::Application::isFocused() && Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) OnBackKeyPressed();
}

void UIScene::OnDestroy() {
  // The list is moved out first, so the loop stays valid if completing an operation leads back
  // into this scene and changes the member.
  std::vector<PendingDialog> pending = std::move(_dialogOperations);
  _dialogOperations.clear();
  for (auto& p : pending) p.operation->Success();
}

// ---- presenters

Presenter::IDialogShowPresenter& UIScene::DialogShownPresenter() {
  // An injected presenter wins. Otherwise one default is built and kept as a member, so it
  // outlives the routines that wait on it.
  if (_dialogShownPresenter) return *_dialogShownPresenter;
  if (!_defaultShowPresenter)
    _defaultShowPresenter = std::make_unique<Presenter::DialogShowPresenter>(kDialogShowDuration);
  return *_defaultShowPresenter;
}

Presenter::IDialogHidePresenter& UIScene::DialogHidePresenter() {
  if (_dialogHidePresenter) return *_dialogHidePresenter;
  if (!_defaultHidePresenter)
    _defaultHidePresenter = std::make_unique<Presenter::DialogHidePresenter>(kDialogHideDuration);
  return *_defaultHidePresenter;
}

Presenter::IFloatingMessagePresenter& UIScene::FloatingMessagePresenter() {
  if (_floatingMessagePresenter) return *_floatingMessagePresenter;
  if (!_defaultFloatingMessagePresenter)
    _defaultFloatingMessagePresenter =
        std::make_unique<FloatingMessage::FloatingMessagePresenter>(std::nullopt, kFloatingMessageDuration);
  return *_defaultFloatingMessagePresenter;
}

// ---- shared steps

Engine::Behaviour* UIScene::Create(const ViewType& type, Engine::Transform* parent, std::string_view caller) {
  // A missing repository, a missing template and a copy that is no Behaviour all end in null with
  // the same log message.
  Engine::Component* prototype = _templateRepository ? type.loadTemplate(*_templateRepository) : nullptr;
  auto* view = prototype ? dynamic_cast<Engine::Behaviour*>(Engine::Instantiate(prototype, parent)) : nullptr;
  if (!view)
    Engine::Log::Error(std::string(Tag) + "->" + std::string(caller) + ": no template for " +
                       std::string(type.fullName));
  return view;
}

void UIScene::Dismiss(Engine::Behaviour& view) {
  view.sceneObject().SetActive(false);
  // A single-instance dialog or screen stays in its cache for the next showing, so it must survive
  // being dismissed.
  if (!IsSingleton(view)) Engine::Destroy(&view.sceneObject());
}

void UIScene::RemoveBackKeyHandlerOf(Engine::Behaviour& view) {
  if (auto* handler = dynamic_cast<IUIBackKeyHandler*>(&view)) RemoveBackKeyHandler(handler);
}

// ---- dialogs

IUIDialog* UIScene::CurrentDialog() const {
  // Destroyed dialogs may remain in the stack until the next Update, so empty entries are passed
  // over: with a destroyed top above B, the current dialog is B.
  for (const ViewRef& d : _dialogStack)
    if (Engine::Behaviour* b = d.Get()) return dynamic_cast<IUIDialog*>(b);
  return nullptr;
}

std::vector<IUIDialog*> UIScene::Dialogs() const {
  std::vector<IUIDialog*> out;
  for (const ViewRef& d : _dialogStack)
    if (Engine::Behaviour* b = d.Get()) out.push_back(dynamic_cast<IUIDialog*>(b));
  return out;
}

bool UIScene::InStack(const Engine::Behaviour* dialog) const {
  // The dialog must not be null, since null would equal the empty reference of a destroyed one.
  // Callers check this first.
  return std::any_of(_dialogStack.begin(), _dialogStack.end(), [&](const ViewRef& d) { return d.Get() == dialog; });
}

void UIScene::RemoveFromStack(const Engine::Behaviour* dialog) {
  std::erase_if(_dialogStack, [&](const ViewRef& d) { return d.Get() == dialog; });
}

void UIScene::CompleteOperation(const Engine::Behaviour* dialog) {
  // The key is a plain address that is compared and never followed.
  auto it = std::find_if(_dialogOperations.begin(), _dialogOperations.end(),
                         [&](const PendingDialog& p) { return p.key == dialog; });
  if (it == _dialogOperations.end()) return;
  // The operation leaves the list before Success runs, so it cannot be completed twice if that
  // call leads back here, and the iterator is no longer needed.
  std::shared_ptr<Async::IAsyncOperation<>> operation = std::move(it->operation);
  _dialogOperations.erase(it);
  operation->Success();
}

void UIScene::ForgetDestroyedDialogs() {
  std::erase_if(_dialogStack, [](const ViewRef& d) { return !d; });
  // Handlers that are not engine objects have no life to test and stay until they are removed
  // explicitly.
  std::erase_if(_backKeyHandlers, [](const BackKeyEntry& e) { return e.life && !e.life->alive; });
  // Orphans are collected and completed only after the erase, because a completion that changed
  // the list during it would break the erase.
  std::vector<std::shared_ptr<Async::IAsyncOperation<>>> orphaned;
  std::erase_if(_dialogOperations, [&](PendingDialog& p) {
    if (p.dialog) return false;
    orphaned.push_back(std::move(p.operation));
    return true;
  });
  for (auto& operation : orphaned) operation->Success();
}

std::shared_ptr<Async::IAsyncOperation<>> UIScene::ShowDialogOf(const ViewType& type, DialogAction action) {
  // The top dialog is spared here because it becomes the previous one below and leaves through the
  // change presenter. With C, B, A from the top and D to show, A and B are hidden here, C is
  // replaced, and D alone remains.
  if (action == DialogAction::HideAll) HideAllDialog(true);
  // Taken before the insertion below, which would make the new dialog the front.
  ViewRef previous = _dialogStack.empty() ? ViewRef() : _dialogStack.front();

  Engine::Behaviour* dialog = Cached(_dialogCache, type.fullName);
  if (!dialog) {
    dialog = Create(type, dialogParent.Get(), "ShowDialog");
    if (!dialog) {
      // The caller gets a failed operation rather than null, so it can read the reason in the
      // usual way. The stack is untouched, though HideAll has already hidden the lower dialogs.
      std::shared_ptr<Async::IAsyncOperation<>> failed = type.makeOperation(nullptr);
      failed->Fail(std::string(Tag) + "->ShowDialog: no template for " + std::string(type.fullName));
      return failed;
    }
    // Other classes are not cached: each showing makes a new copy, and several of one class can be
    // stacked.
    if (IsSingleton(*dialog)) _dialogCache.Set(std::string(type.fullName), dialog);
  }
  dialog->transform().SetAsLastSibling();
  // Without this a single-instance dialog shown again would be in the stack twice. With B above S,
  // showing S gives S above B.
  if (IsSingleton(*dialog)) RemoveFromStack(dialog);
  _dialogStack.insert(_dialogStack.begin(), dialog);
  if (auto* handler = dynamic_cast<IUIBackKeyHandler*>(dialog)) AddBackKeyHandler(handler);

  // A single-instance dialog shown again while its earlier showing is pending keeps that
  // operation: both callers hear when it is hidden.
  auto pending = std::find_if(_dialogOperations.begin(), _dialogOperations.end(),
                              [&](const PendingDialog& p) { return p.key == dialog; });
  std::shared_ptr<Async::IAsyncOperation<>> operation =
      pending != _dialogOperations.end() ? pending->operation : type.makeOperation(dialog);
  if (pending == _dialogOperations.end()) _dialogOperations.push_back({dialog, dialog, operation});

  // Every action but None replaces the old top, unless it is the very dialog being shown. Its
  // operation completes now, before the animation, and after it has left the stack, so a listener
  // already sees the new order.
  if (action != DialogAction::None && previous && previous.Get() != dialog) {
    RemoveFromStack(previous.Get());
    CompleteOperation(previous.Get());
  } else {
    // An empty reference tells the routine that nothing is being replaced.
    previous.Reset();
  }
  dialog->sceneObject().SetActive(true);
  StartRoutine(PresentShowDialog(this, previous, dialog));
  return operation;
}

Engine::Routine UIScene::PresentShowDialog(Engine::Ref<UIScene> self, ViewRef previous, ViewRef dialog) {
  // Nothing to replace: the dialog is added over the others with the plain show animation, and
  // nothing is dismissed.
  if (!previous) {
    Engine::Routine show = self->DialogShownPresenter().Present(dialog);
    co_await show;
    co_return;
  }
  // Without a change presenter there is no wait, and the old dialog is dismissed straight away.
  if (Presenter::IDialogChangePresenter* change = self->_dialogChangePresenter) {
    Engine::Routine present = change->Present(previous, dialog);
    co_await present;
  }
  // Shown again meanwhile (a single-instance dialog): it stays.
  if (Engine::Behaviour* old = previous.Get(); old && !self->InStack(old)) {
    self->RemoveBackKeyHandlerOf(*old);
    Dismiss(*old);
  }
}

void UIScene::HideDialog(IUIDialog* dialog) {
  auto* view = dynamic_cast<Engine::Behaviour*>(dialog);
  // A dialog already being hidden has left the stack, so a second call, or a call with null, does
  // nothing and starts no second animation.
  if (!view || !InStack(view)) return;
  RemoveFromStack(view);
  CompleteOperation(view);
  // Done before the animation, so a dialog on its way out no longer answers the back key.
  RemoveBackKeyHandlerOf(*view);
  StartRoutine(PresentHideDialog(this, view));
}

Engine::Routine UIScene::PresentHideDialog(Engine::Ref<UIScene> self, ViewRef dialog) {
  Engine::Routine hide = self->DialogHidePresenter().Present(dialog);
  co_await hide;
  // A single-instance dialog shown again 0.4 into a hide of 1.0 is back in the stack when this
  // resumes, and dismissing it would take the new showing away.
  if (Engine::Behaviour* view = dialog.Get(); view && !self->InStack(view)) Dismiss(*view);
}

void UIScene::HideCurrentDialog() { HideDialog(CurrentDialog()); }

void UIScene::HideAllDialog(bool ignoreCurrent) {
  // HideDialog erases from the stack, so the lower dialogs are copied first, bottom first: C, B, A
  // from the top gives A, B. An empty stack or a single dialog gives none. References are kept
  // because completing one operation may destroy another dialog in the list.
  std::vector<ViewRef> below;
  for (std::size_t i = _dialogStack.size(); i > 1; --i) below.push_back(_dialogStack[i - 1]);
  for (const ViewRef& d : below)
    if (Engine::Behaviour* view = d.Get()) HideDialog(dynamic_cast<IUIDialog*>(view));
  if (!ignoreCurrent) HideCurrentDialog();
}

// Works for a dialog outside the stack too, such as a cached one that is hidden.
void UIScene::DestroyDialog(IUIDialog* dialog) {
  auto* view = dynamic_cast<Engine::Behaviour*>(dialog);
  if (!view) return;
  std::string fullName(view->GetTypeFullName());
  // Checked before anything is changed, so a throw leaves the cache, the stack and the operation
  // as they were.
  if (fullName.empty()) throw std::invalid_argument("string.IsNullOrEmpty(fullName) for " + view->name());
  RemoveBackKeyHandlerOf(*view);
  _dialogCache.Remove(fullName);
  RemoveFromStack(view);
  // Completed while the dialog still exists, so a listener can still reach it through the
  // operation's data.
  CompleteOperation(view);
  Engine::Destroy(&view->sceneObject());
}

IUIDialog* UIScene::HideDialogOf(std::string_view fullName) {
  auto* dialog = dynamic_cast<IUIDialog*>(Cached(_dialogCache, fullName));
  // Does nothing when the dialog is already hidden, yet the dialog is still returned.
  if (dialog) HideDialog(dialog);
  return dialog;
}

void UIScene::DestroyDialogOf(std::string_view fullName) {
  if (auto* dialog = dynamic_cast<IUIDialog*>(Cached(_dialogCache, fullName))) DestroyDialog(dialog);
}

// ---- screens

IUIScreen* UIScene::CurrentScreen() const { return dynamic_cast<IUIScreen*>(_currentScreen.Get()); }

void UIScene::ShowScreenOf(const ViewType& type) {
  ViewRef previous = _currentScreen;
  Engine::Behaviour* screen = Cached(_singletonScreensCache, type.fullName);
  if (!screen) {
    screen = Create(type, screenParent.Get(), "ShowScreen");
    // The current screen has not been changed yet, so a missing template leaves it in place.
    if (!screen) return;
    if (IsSingleton(*screen)) _singletonScreensCache.Set(std::string(type.fullName), screen);
  }
  // Set before the routine starts, because the routine compares the old screen with it to decide
  // whether that one may go.
  _currentScreen = screen;
  screen->sceneObject().SetActive(true);
  StartRoutine(PresentScreen(this, previous, screen));
}

Engine::Routine UIScene::PresentScreen(Engine::Ref<UIScene> self, ViewRef previous, ViewRef screen) {
  using ChangePresenter = Presenter::IPresenter<Presenter::ViewRef, Presenter::ViewRef>;
  // The cast gives null both for no presenter and for one of another kind; the screens then change
  // without animation.
  if (auto* change = dynamic_cast<ChangePresenter*>(self->_screenChangePresenter)) {
    Engine::Routine present = change->Present(previous, screen);
    co_await present;
  }
  // With A shown, then B, then A again before the first change ends, A is current once more and
  // must stay. Showing the current screen again is spared in the same way.
  if (Engine::Behaviour* old = previous.Get(); old && old != self->_currentScreen.Get()) {
    self->RemoveBackKeyHandlerOf(*old);
    Dismiss(*old);
  }
  // Until this point the new screen does not take part in the back key, unless it was registered
  // before. A screen destroyed during the wait gives null, which is ignored.
  if (auto* handler = dynamic_cast<IUIBackKeyHandler*>(screen.Get())) self->AddBackKeyHandler(handler);
}

void UIScene::DestroyScreen(const std::string& fullName) {
  Engine::Behaviour* screen = Cached(_singletonScreensCache, fullName);
  // Removed even when the view is already destroyed, which clears the stale entry.
  _singletonScreensCache.Remove(fullName);
  if (!screen) return;
  RemoveBackKeyHandlerOf(*screen);
  Engine::Destroy(&screen->sceneObject());
}

void UIScene::DestroyInactiveScreenOf(std::string_view fullName) {
  // Thrown before anything is destroyed. A screen that is not single-instance is never cached, so
  // naming one that is not current does nothing.
  if (Engine::Behaviour* current = _currentScreen.Get(); current && current->GetTypeFullName() == fullName)
    throw std::runtime_error(std::string(Tag) + "->DestroyScreen: _currentScreen=" + std::string(fullName));
  DestroyScreen(std::string(fullName));
}

void UIScene::DestroyAllInactiveScreen() {
  // Names are collected first, since DestroyScreen removes entries from the map this loop walks.
  std::vector<std::string> inactive;
  for (const auto& [fullName, screen] : _singletonScreensCache)
    if (screen.Get() != _currentScreen.Get()) inactive.push_back(fullName);
  for (const std::string& fullName : inactive) DestroyScreen(fullName);
}

// ---- activity indicators

void UIScene::ShowActivityIndicatorOf(const ViewType& type, std::string id) {
  // The id, not the class, identifies an indicator: two ids can show two of one class. Repeated
  // calls with one id are not counted, so a single hide ends them all.
  if (Cached(_loadingIndicatorCache, id)) return;
  IUIActivityIndicator* indicator =
      _uiActivityIndicatorPool && type.takeIndicator ? type.takeIndicator(*_uiActivityIndicatorPool) : nullptr;
  auto* view = dynamic_cast<Engine::Behaviour*>(indicator);
  if (!view) {
    Engine::Log::Error(std::string(Tag) + "->ShowActivityIndicator: no " + std::string(type.fullName) + " to show");
    return;
  }
  Engine::Transform& t = view->transform();
  // A pooled view may carry its placement from an earlier use, so parent, scale, order and stretch
  // are set at each showing.
  t.SetParent(loadingParent.Get(), false);
  t.SetLocalScale(Engine::Vector3::one());
  t.SetAsLastSibling();
  Utilities::SharedUtilities::SetStretchVerticalAndHorizontal(t);
  view->sceneObject().SetActive(true);
  if (_loadingIndicatorPresenter) StartRoutine(_loadingIndicatorPresenter->Present(view));
  _loadingIndicatorCache.Set(std::move(id), view);
}

void UIScene::HideActivityIndicator(const std::string& id) {
  if (Engine::Behaviour* view = Cached(_loadingIndicatorCache, id))
    if (_uiActivityIndicatorPool) _uiActivityIndicatorPool->ReleaseObject(dynamic_cast<IUIActivityIndicator*>(view));
  // Also done when the view was destroyed elsewhere, so the id can be used again.
  _loadingIndicatorCache.Remove(id);
}

// ---- floating messages

void UIScene::ShowFloatingMessageOf(const ViewType& type, std::string message) {
  IUIFloatingMessage* floating =
      _uiFloatingMessagePool && type.takeMessage ? type.takeMessage(*_uiFloatingMessagePool) : nullptr;
  auto* view = dynamic_cast<Engine::Behaviour*>(floating);
  if (!view) {
    Engine::Log::Error(std::string(Tag) + "->ShowFloatingMessage: no " + std::string(type.fullName) + " to show");
    return;
  }
  view->transform().SetParent(floatingMessageParent.Get(), false);
  // The text is in place before the routine makes the message visible.
  floating->SetText(std::move(message));
  StartRoutine(PresentFloatingMessage(this, view));
}

Engine::Routine UIScene::PresentFloatingMessage(Engine::Ref<UIScene> self, ViewRef message) {
  message->sceneObject().SetActive(true);
  message->transform().SetAsLastSibling();
  Engine::Routine present = self->FloatingMessagePresenter().Present(message);
  co_await present;
  // The message goes back to its pool rather than being destroyed, unless it was destroyed during
  // the animation. The pool is known to exist because the message was taken from it.
  if (Engine::Behaviour* view = message.Get())
    self->_uiFloatingMessagePool->ReleaseObject(dynamic_cast<IUIFloatingMessage*>(view));
}

// ---- halos

Engine::Component* UIScene::ShowHaloOf(const ViewType& type, Engine::SceneObject* /*target*/) {
  Engine::Behaviour* halo = Cached(_haloCache, type.fullName);
  if (!halo) {
    halo = Create(type, haloParent.Get(), "ShowHalo");
    if (!halo) return nullptr;
    // Halos are cached whether or not they are single-instance, so there is one for each class and
    // a later call returns the same object.
    _haloCache.Set(std::string(type.fullName), halo);
  }
  Engine::Transform& t = halo->transform();
  t.SetLocalScale(Engine::Vector3::one());
  t.SetAsLastSibling();
  Utilities::SharedUtilities::SetStretchVerticalAndHorizontal(t);
  return halo;
}

void UIScene::HideHalo(Engine::Behaviour* halo) {
  if (!halo) return;
  std::string_view fullName = halo->GetTypeFullName();
  if (fullName.empty()) throw std::invalid_argument("string.IsNullOrEmpty(fullName) for " + halo->name());
  // The argument only names the class: the halo that is hidden is the cached one, and nothing
  // happens if there is none.
  if (Engine::Behaviour* cached = Cached(_haloCache, fullName)) StartRoutine(PresentHideHalo(cached));
}

Engine::Routine UIScene::PresentHideHalo(ViewRef halo) {
  // A view without the IUIHalo role has no hide animation and is simply switched off. It remains
  // cached for the next call.
  if (auto* h = dynamic_cast<IUIHalo*>(halo.Get())) {
    Engine::Routine hide = h->Hide();
    co_await hide;
  }
  if (Engine::Behaviour* view = halo.Get()) view->sceneObject().SetActive(false);
}

// ---- back key

void UIScene::AddBackKeyHandler(IUIBackKeyHandler* handler) {
  if (!handler) return;
  // A handler added again keeps its first place in the order.
  if (std::any_of(_backKeyHandlers.begin(), _backKeyHandlers.end(),
                  [&](const BackKeyEntry& e) { return e.handler == handler; }))
    return;
  // The shared life lets a destroyed handler be recognised without touching it. A handler that is
  // no engine object gets null and has to be removed before it goes.
  const auto* object = dynamic_cast<const Engine::Object*>(handler);
  _backKeyHandlers.push_back({handler, object ? object->life() : nullptr});
}

void UIScene::RemoveBackKeyHandler(IUIBackKeyHandler* handler) {
  std::erase_if(_backKeyHandlers, [&](const BackKeyEntry& e) { return e.handler == handler; });
}

bool UIScene::OnBackKeyPressed() {
  // A handler may change the set while it runs; one removed meanwhile is not asked.
  const std::vector<BackKeyEntry> handlers = _backKeyHandlers;
  // The earliest registered handler is asked first and the first to return true ends the round.
  // With A, B, C, if A removes B and returns false, B is skipped and C is asked. One added during
  // the round waits for the next key press.
  for (const BackKeyEntry& entry : handlers) {
    // Tested at each turn, because a handler asked earlier may have destroyed this one.
    if (entry.life && !entry.life->alive) continue;
    bool registered = std::any_of(_backKeyHandlers.begin(), _backKeyHandlers.end(),
                                  [&](const BackKeyEntry& e) { return e.handler == entry.handler; });
    if (registered && entry.handler->OnBackKeyPressed()) return true;
  }
  return false;
}

}  // namespace Shared::Core::View
