/*
 * Shows one skin as locked, owned or worn and handles taps on it. SetData, OnEnable and the
 * skin-changed event all end in Refresh, which derives the visible face from the save data. A tap
 * on an owned skin only changes the saved id; the event that follows redraws the enabled cells.
 * Awake prepares a notice that a tap on a locked skin replays.
 */
#include "Scripts/View/Skin/SkinCellView.h"

#include <string>
#include <utility>

#include "Scripts/View/Manager/SkinManager.h"
#include "Scripts/View/SaveGame/SkinSaveData.h"
#include "Shared/Service/Tracking/TrackingEvent/SkinSelectGameParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"

namespace Game {

namespace {

void SetActive(const Engine::Ref<BaseButton>& button, bool active) {
  if (BaseButton* b = button.Get()) b->sceneObject().SetActive(active);
}

}  // namespace

void SkinCellView::Awake() {
  // The notice belongs to the home screen and may come or go after the cell wakes, so every step
  // reads the link when it runs.
  Engine::Ref<SkinCellView> self(this);
  auto group = [self]() -> Engine::CanvasGroup* {
    SkinCellView* cell = self.Get();
    return cell ? cell->unlockSkinNotifyCanvasGroup.Get() : nullptr;
  };
  auto fade = [this, group](float alpha, float duration) {
    return Engine::Tweens::To(
        [group] {
          Engine::CanvasGroup* g = group();
          return g ? g->alpha() : 0.0f;
        },
        [group](float a) {
          if (Engine::CanvasGroup* g = group()) g->SetAlpha(a);
        },
        alpha, duration, this);
  };
  unlockSkinNotifySequence = Engine::Tweens::Sequence();
  // The first tween snaps alpha to 1 in 0 seconds, the second goes from 1 to 1 and so only holds
  // the notice for kNoticeHold, and the third fades it to 0 before the object is switched off.
  unlockSkinNotifySequence
      .AppendCallback([group] {
        if (Engine::CanvasGroup* g = group()) g->sceneObject().SetActive(true);
      })
      .Append(fade(1.0f, 0.0f))
      .Append(fade(1.0f, kNoticeHold))
      .Append(fade(0.0f, kNoticeFadeOut))
      .AppendCallback([group] {
        if (Engine::CanvasGroup* g = group()) g->sceneObject().SetActive(false);
      });
  // Kept after it completes so that HandleLockClick can restart it, and paused so that it does not
  // play when the cell wakes.
  unlockSkinNotifySequence.SetAutoKill(false).SetTarget(this);
  unlockSkinNotifySequence.Pause();

  if (BaseButton* b = lockButton.Get()) _lockClicked = b->onClick().Scoped([this] { HandleLockClick(); });
  if (BaseButton* b = unlockButton.Get()) _unlockClicked = b->onClick().Scoped([this] { HandleUnlockClick(); });
}

void SkinCellView::OnEnable() {
  _skinChanged = SkinSaveData::OnSkinChanged().Scoped([this](const std::string& id) { OnSkinChanged(id); });
  // Catches up with skin changes that came while the cell was disabled and not subscribed.
  Refresh();
}

void SkinCellView::OnDisable() { _skinChanged.Reset(); }

void SkinCellView::SetData(std::shared_ptr<SkinParameters> data) {
  // Null data clears the icons and leaves the cell locked, since IsUnlocked is then false.
  _data = std::move(data);
  const std::shared_ptr<Engine::Sprite> icon = _data ? _data->skinIcon : nullptr;
  for (const Engine::Ref<Engine::Image>* image : {&iconSelectImage, &iconUnlockImage, &iconLockImage})
    if (Engine::Image* i = image->Get()) i->SetSprite(icon);
  Refresh();
}

bool SkinCellView::IsUnlocked() const { return _data && SkinManager::I()->IsUnlock(_data->id); }

bool SkinCellView::IsSelected() const { return _data && SkinSaveData::I()->currentSkinId() == _data->id; }

void SkinCellView::OnSkinChanged(const std::string& /*id*/) { Refresh(); }

void SkinCellView::Refresh() {
  const bool unlocked = IsUnlocked();
  SetActive(lockButton, !unlocked);
  // Must come before the unlock button, whose state is read from this one: an owned skin that is
  // not worn gives select off and unlock on, the worn one select on and unlock off.
  SetActive(selectButton, IsSelected());
  // The worn skin shows only its select face, so that a tap never wears it again.
  const BaseButton* select = selectButton.Get();
  SetActive(unlockButton, unlocked && !(select && select->sceneObject().activeInHierarchy()));
}

void SkinCellView::HandleLockClick() {
  if (!_data || IsUnlocked()) return;
  TrackSelect("warning");
  if (unlockSkinNotifyCanvasGroup) unlockSkinNotifySequence.Restart();
}

void SkinCellView::HandleUnlockClick() {
  if (!_data || !IsUnlocked()) return;
  // Sent before the change because TrackSelect reads the current id: a move away from default_0
  // reports default_0 as current.
  TrackSelect("owned");
  SkinSaveData::I()->SetCurrentSkinId(_data->id);
}

// Reads _data unchecked, so callers must rule out null first.
void SkinCellView::TrackSelect(const char* status) const {
  namespace Tracking = Shared::Service::Tracking;
  Tracking::TrackingUtility::Track(Tracking::TrackingEvent::SkinSelectGameParams(SkinSaveData::I()->currentSkinId(),
                                                                                 _data->id, std::string(status)));
}

}  // namespace Game
