/*
 * Drives an age gate whose answers and step live in the service: a tapped year, a chosen gender
 * and each page change are saved there at once, and activation picks the page from the stored
 * step. The year list is served to the scroller through the data-source methods, which read
 * YearList and colour cells by SelectedYear. The list is filled on activation but positioned a few
 * frames later. OK leads to the policy; Accept leads to the parent's page or straight to Granted,
 * as the service evaluates.
 */
#include "Shared/View/ParentControl/ParentControlDialog.h"

#include <algorithm>
#include <memory>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Shared/Core/View/UISceneExtensions.h"

namespace Shared::View::ParentControl {

using Entity::ParentControl::Step;

void ParentControlDialog::Inject(Core::IoC::Resolver& resolver) {
  _audioPlayer = resolver.TryResolve<IParentControlAudioPlayer>();
  _templateRepository = resolver.TryResolve<Core::Repository::Template::ITemplateRepository>();
  _parentControlService = resolver.Resolve<Service::ParentControl::IParentControlService>();
}

void ParentControlDialog::Awake() {
  IoCBehaviour::Awake();
  // A template cannot load another one while it is being built, so the cell template is linked here.
  if (!userInfoGroup.yearItemTemplate && _templateRepository)
    userInfoGroup.yearItemTemplate = _templateRepository->GetOrLoad<YearItem>();
  if (Engine::Button* ok = userInfoGroup.okButton.Get()) ok->onClick().Subscribe([this] { OnOkClicked(); });
  if (Engine::Button* accept = policyGroup.acceptButton.Get())
    accept->onClick().Subscribe([this] { OnAcceptClicked(); });
  if (Engine::Button* grant = parentGroup.grantButton.Get()) grant->onClick().Subscribe([this] { OnGrantClicked(); });
}

void ParentControlDialog::OnEnable() {
  if (!_parentControlService) {
    Engine::Log::Error("ParentControlDialog->OnEnable: no age-gate service");
    return;
  }
  switch (_parentControlService->GetStep()) {
    // Both steps open the same page, and opening it does not write a step; only OK moves the
    // stored step on.
    case Step::NotStarted:
    case Step::AskUserInfo:
      ShowOnly(userInfoGroup.rootObject.Get());
      SetUpUserInfo();
      StartRoutine(CRRefreshUserInfo(this));
      break;
    case Step::Policy:
      ShowOnly(policyGroup.rootObject.Get());
      break;
    case Step::ParentPermission:
      ShowOnly(parentGroup.rootObject.Get());
      break;
    default:
      ShowOnly(nullptr);
      break;
  }
}

// Passing null hides all the pages, since a root that exists never equals null.
void ParentControlDialog::ShowOnly(Engine::SceneObject* group) {
  for (const auto& root : {userInfoGroup.rootObject, policyGroup.rootObject, parentGroup.rootObject})
    if (Engine::SceneObject* o = root.Get()) o->SetActive(o == group);
}

void ParentControlDialog::SetUpUserInfo() {
  UserInfoGroup& g = userInfoGroup;
  g.SelectedYear = _parentControlService->GetYear();
  // Stays off while the page is being filled; UpdateOkButton at the end decides from the stored
  // answers.
  if (Engine::Button* ok = g.okButton.Get()) ok->SetInteractable(false);
  g.YearList.clear();
  for (int year : _parentControlService->GetYears()) g.YearList.push_back({year});
  if (Engine::Scroller* scroller = g.yearScroller.Get()) scroller->SetDataSource(this);

  // A stored gender that no toggle stands for selects none.
  const int gender = _parentControlService->GetGender();
  const bool known = gender >= 0 && gender < static_cast<int>(g.genderToggles.size());
  Engine::ToggleGroup* group = g.genderGroup.Get();
  if (group) {
    group->SetAllTogglesOff(false);
    // With no known gender the group must accept having nothing selected. Once one is known,
    // tapping the selected toggle can no longer clear it.
    group->SetAllowSwitchOff(!known);
  }
  // Set without notifying, because listeners from an earlier activation may still be attached here
  // and would play the click and save the gender again.
  if (Engine::Toggle* chosen = known ? g.genderToggles[static_cast<std::size_t>(gender)].Get() : nullptr)
    chosen->SetIsOnWithoutNotify(true);
  for (std::size_t i = 0; i < g.genderToggles.size(); ++i) {
    Engine::Toggle* toggle = g.genderToggles[i].Get();
    if (!toggle) continue;
    // This runs on every activation. Without the clearing, each reopening would add a listener,
    // and one tap would then save and click several times.
    toggle->onValueChanged().Clear();
    toggle->onValueChanged().Subscribe([this, i](bool on) {
      // Switching within the group also reports the old toggle going off; only the one going on is
      // a choice.
      if (on) OnGenderChosen(static_cast<int>(i));
    });
  }
  UpdateOkButton();
}

Engine::Routine ParentControlDialog::CRRefreshUserInfo(Engine::Ref<ParentControlDialog> self) {
  co_await Engine::WaitFrames{kRefreshDelayFrames};
  if (ParentControlDialog* dialog = self.Get()) dialog->RefreshUserInfo();
}

void ParentControlDialog::RefreshUserInfo() {
  Engine::Scroller* scroller = userInfoGroup.yearScroller.Get();
  if (!scroller) return;
  scroller->ReloadData();
  const auto& list = userInfoGroup.YearList;
  const int stored = _parentControlService->GetYear();
  // A stored year that the list does not hold leaves the scroller where the reload put it.
  auto it = std::find_if(list.begin(), list.end(), [stored](const YearData& d) { return d.Year == stored; });
  if (it == list.end()) return;
  // One cell early, so that the stored year is the second one in view.
  const auto index = static_cast<int>(it - list.begin());
  // For example, a stored year at index 7 jumps to 6; index 0 has no cell before it and stays at
  // 0.
  scroller->JumpToDataIndex(index > 0 ? index - 1 : 0);
}

int ParentControlDialog::GetNumberOfCells(Engine::Scroller&) { return static_cast<int>(userInfoGroup.YearList.size()); }

float ParentControlDialog::GetCellViewSize(Engine::Scroller&, int) { return kYearCellSize; }

Engine::ScrollerCellView* ParentControlDialog::GetCellView(Engine::Scroller& scroller, int dataIndex) {
  const YearItem* prototype = userInfoGroup.yearItemTemplate.Get();
  if (!prototype || dataIndex < 0 || dataIndex >= GetNumberOfCells(scroller)) return nullptr;
  auto* item = dynamic_cast<YearItem*>(scroller.GetCellView(*prototype));
  if (!item) return nullptr;
  // The year goes in before RefreshYear, which compares it with the selected one. The callbacks
  // are assigned, not added, so a cell handed out again does not collect old ones.
  item->SetYear(userInfoGroup.YearList[static_cast<std::size_t>(dataIndex)].Year);
  item->OnClickedAction = [this](YearItem& clicked) { OnYearClicked(clicked); };
  item->OnRefreshAction = [this](YearItem& refreshed) { RefreshYear(refreshed); };
  RefreshYear(*item);
  return item;
}

void ParentControlDialog::RefreshYear(YearItem& item) {
  const bool selected = item.Year() == userInfoGroup.SelectedYear;
  item.SetYearTextColor(selected ? userInfoGroup.selectedYearTextColor : userInfoGroup.normalYearTextColor);
  item.SetIsBackgroundActive(selected);
}

// Recolours only the cells now active; the others get their colours from GetCellView when the
// scroller next asks for them.
void ParentControlDialog::RefreshVisibleYears() {
  if (Engine::Scroller* scroller = userInfoGroup.yearScroller.Get())
    for (Engine::ScrollerCellView* cell : scroller->activeCellViews())
      if (auto* item = dynamic_cast<YearItem*>(cell)) item->RefreshCellView();
}

// Reads the answers back from the service, so callers must save first. The binary search needs
// GetYears() in ascending order. With three toggles, genders 0 to 2 count as chosen, while -1 and
// 3 do not.
void ParentControlDialog::UpdateOkButton() {
  Engine::Button* ok = userInfoGroup.okButton.Get();
  if (!ok) return;
  const auto& years = _parentControlService->GetYears();
  const bool yearListed = std::binary_search(years.begin(), years.end(), _parentControlService->GetYear());
  const int gender = _parentControlService->GetGender();
  const bool genderChosen = gender >= 0 && gender < static_cast<int>(userInfoGroup.genderToggles.size());
  ok->SetInteractable(yearListed && genderChosen);
}

void ParentControlDialog::PlayClickSound() {
  if (_audioPlayer) _audioPlayer->PlayButtonClickSound();
}

void ParentControlDialog::OnGenderChosen(int gender) {
  PlayClickSound();
  // From the first choice on, one gender stays selected; SetUpUserInfo may have allowed none.
  if (Engine::ToggleGroup* group = userInfoGroup.genderGroup.Get()) group->SetAllowSwitchOff(false);
  _parentControlService->SaveGender(gender);
  UpdateOkButton();
}

void ParentControlDialog::OnYearClicked(YearItem& item) {
  PlayClickSound();
  _parentControlService->SaveYear(item.Year());
  // Updated before the routine starts, because its recolouring of the visible cells compares
  // against this value.
  userInfoGroup.SelectedYear = item.Year();
  UpdateOkButton();
  StartRoutine(CRFocusYear(this, item.dataIndex()));
}

Engine::Routine ParentControlDialog::CRFocusYear(Engine::Ref<ParentControlDialog> self, int dataIndex) {
  ParentControlDialog* dialog = self.Get();
  Engine::Scroller* scroller = dialog ? dialog->userInfoGroup.yearScroller.Get() : nullptr;
  if (!scroller) co_return;
  dialog->RefreshVisibleYears();
  // The mask has its own Ref, so it can be released after the wait without going through the
  // dialog, which may be gone by then.
  Engine::Ref<Engine::Graphic> mask = dialog->userInfoGroup.yearScrollMask;
  if (Engine::Graphic* m = mask.Get()) m->SetRaycastTarget(true);
  // With a speed of 2 the scroll takes 0.5 seconds, and the wait below gives up 0.1 seconds later,
  // at 0.6.
  const float duration = 1.0f / kFocusSpeed;
  // Shared with the callback, which may still fire after the timeout has ended this routine and
  // its locals.
  auto arrived = std::make_shared<bool>(false);
  scroller->JumpToDataIndex(dataIndex, 0.5f, 0.5f, Engine::Ease::Linear, duration, [arrived] { *arrived = true; });
  // A scroll cancelled on the way never arrives; the mask comes off all the same.
  const double until = Engine::Time::unscaledTimeAsDouble() + duration + 0.1;
  Engine::WaitUntil settled{[arrived, until] { return *arrived || Engine::Time::unscaledTimeAsDouble() >= until; }};
  co_await settled;
  if (Engine::Graphic* m = mask.Get()) m->SetRaycastTarget(false);
}

void ParentControlDialog::OnOkClicked() {
  PlayClickSound();
  // Stored before the page changes, so a dialog reopened from here on starts at the policy and not
  // at the questions.
  _parentControlService->SetStep(Step::Policy);
  ShowOnly(policyGroup.rootObject.Get());
}

void ParentControlDialog::OnAcceptClicked() {
  PlayClickSound();
  if (Engine::SceneObject* userInfo = userInfoGroup.rootObject.Get()) userInfo->SetActive(false);
  // The service decides whether a parent is needed. Any other result counts as consent enough and
  // is stored as Granted.
  if (_parentControlService->EvaluateNextStep() == Step::ParentPermission) {
    _parentControlService->SetStep(Step::ParentPermission);
    ShowOnly(parentGroup.rootObject.Get());
    return;
  }
  _parentControlService->SetStep(Step::Granted);
  Core::View::UISceneExtensions::HideDialog(this);
}

void ParentControlDialog::OnGrantClicked() {
  PlayClickSound();
  _parentControlService->SetStep(Step::Granted);
  Core::View::UISceneExtensions::HideDialog(this);
}

}  // namespace Shared::View::ParentControl
