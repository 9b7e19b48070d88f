/*
 * Turns the polled state of an update operation into what the player sees. Activation hides the
 * root and starts a routine that waits out the checking states, then walks a table of phases,
 * setting up the groups on entering each one. The button only passes the player's consent to the
 * service; the screen changes when the operation's state does.
 */
#include "Shared/View/InAppUpdate/InAppUpdateView.h"

#include <string>

namespace Shared::View::InAppUpdate {

namespace {

using Service::InAppUpdate::UpdateState;

enum class TextRule { Keep, Zero, Progress, EveryFrame };

// The phases in the order the view follows them; each lasts while the update is in its state. The
// install button is offered only once the player's action is required.
struct Phase {
  UpdateState state;
  bool downloadShown;
  TextRule text;
};
// A phase whose state is not the current one is passed over at once, so steps may be skipped but
// not revisited: DownloadStarted followed directly by DownloadCompleted works, while falling back
// to DownloadStarted matches no later row and ends the pass.
constexpr Phase kPhases[] = {
    {UpdateState::DownloadStarted, true, TextRule::Zero},       {UpdateState::UpdateStarted, true, TextRule::Progress},
    {UpdateState::DownloadUpdated, true, TextRule::EveryFrame}, {UpdateState::DownloadCompleted, true, TextRule::Keep},
    {UpdateState::UserActionRequired, false, TextRule::Keep},
};

bool Checking(UpdateState state) { return state == UpdateState::None || state == UpdateState::CheckForUpdate; }

}  // namespace

void InAppUpdateView::Inject(Core::IoC::Resolver& resolver) {
  _service = resolver.TryResolve<Service::InAppUpdate::IInAppUpdateService>();
}

void InAppUpdateView::Awake() {
  IoCBehaviour::Awake();
  if (Engine::Button* button = updateGroup.updateButton.Get())
    button->onClick().Subscribe([this] {
      if (_service) _service->ConfirmUpdateByUser();
    });
}

void InAppUpdateView::OnEnable() {
  if (!triggerOnActivation) return;
  SetRootShown(false);
  SetButtonEnabled(false);
  // None matches no row of the table, so the first phase reached after each activation always does
  // its entry setup.
  _currentState = static_cast<int>(UpdateState::None);
  _routine = StartRoutine(CRHandleUpdate(this));
}

Engine::Routine InAppUpdateView::CRHandleUpdate(Engine::Ref<InAppUpdateView> self) {
  InAppUpdateView* view = self.Get();
  if (!view || !view->_service) co_return;
  const auto operation = view->_service->HandleNewVersionIfExisted();
  if (!operation) co_return;
  while (Checking(operation->Data().State())) co_await Engine::NextFrame{};
  for (const Phase& phase : kPhases) {
    while (operation->Data().State() == phase.state) {
      // Resolved again after every wait, as the view may have gone in the meantime.
      view = self.Get();
      if (!view) co_return;
      // Entry work, done once per phase: Progress writes the percentage here a single time, while
      // EveryFrame rewrites it below on each pass.
      if (view->_currentState != static_cast<int>(phase.state)) {
        view->_currentState = static_cast<int>(phase.state);
        view->SetRootShown(true);
        if (Engine::SceneObject* group = view->downloadGroup.rootObject.Get()) group->SetActive(phase.downloadShown);
        if (Engine::SceneObject* group = view->updateGroup.rootObject.Get()) group->SetActive(!phase.downloadShown);
        view->SetButtonEnabled(phase.state == UpdateState::UserActionRequired);
        if (phase.text == TextRule::Zero) view->SetText(0);
        if (phase.text == TextRule::Progress) view->SetText(operation->Data().DownloadingProgress);
      }
      if (phase.text == TextRule::EveryFrame) view->SetText(operation->Data().DownloadingProgress);
      co_await Engine::NextFrame{};
    }
  }
  // Failed, or in a state whose phase has passed.
  if ((view = self.Get())) view->SetRootShown(false);
  co_await Engine::NextFrame{};
}

void InAppUpdateView::SetRootShown(bool shown) {
  if (Engine::SceneObject* root = rootObject.Get()) root->SetActive(shown);
}

void InAppUpdateView::SetButtonEnabled(bool enabled) {
  if (Engine::Button* button = updateGroup.updateButton.Get()) button->SetInteractable(enabled);
}

void InAppUpdateView::SetText(int progress) {
  if (Engine::Text* text = downloadGroup.downloadText.Get()) text->SetText(std::to_string(progress) + "%");
}

}  // namespace Shared::View::InAppUpdate
