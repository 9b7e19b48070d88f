#include "UtilityFramework/UI/PopupStackManager.h"

#include "Platform/Engine/Time.h"

void PopupStackManager::Add(BaseUIView* popup) {
  if (popup) _stack.emplace_back(popup);
}

void PopupStackManager::ShowStack() {
  if (isRunning() || _stack.empty()) return;
  _runner = StartRoutine(CRShowStack(this));
}

void PopupStackManager::Clear() {
  StopRoutine(_runner);
  _runner.Reset();
  _stack.clear();
}

// Takes the last entry each time rather than walking the entries present at the start, so that a
// popup added during the run is shown too.
Engine::Routine PopupStackManager::CRShowStack(PopupStackManager* self) {
  while (!self->_stack.empty()) {
    Engine::Ref<BaseUIView> popup = self->_stack.back();
    self->_stack.pop_back();
    if (!popup) continue;
    popup->Show({true});
    const float shownAt = Engine::Time::unscaledTime();
    while (popup && !popup->IsShowing() && Engine::Time::unscaledTime() - shownAt < kShowTimeout)
      co_await Engine::NextFrame{};
    while (popup && popup->IsShowing()) co_await Engine::NextFrame{};
  }
}
