/*
 * Runs a view's life on its object: Awake finds the components, applies the font and builds the
 * paused enter tween, and enabling replays that tween. Show and Hide do not switch the object
 * themselves; they hand the view's id to UIManager, which pushes or pops it. The font is applied
 * again on a locale change, until OnDestroy drops the subscription.
 */
#include "UtilityFramework/UI/BaseUIView.h"

#include "Platform/Engine/Localization.h"
#include "UtilityFramework/Device/DeviceManager.h"
#include "UtilityFramework/UI/FontAssetConfig.h"
#include "UtilityFramework/UI/UIManager.h"
#include "UtilityFramework/Utils/BehaviourExtension.h"

// One event shared by all views, created on first use, so listeners can subscribe before any view
// exists.
Engine::Event<BaseUIView*, bool>& BaseUIView::OnShowed() {
  static Engine::Event<BaseUIView*, bool> event;
  return event;
}

void BaseUIView::Init(const Params& /*initParams*/) {}

void BaseUIView::HandleBackKey() { _backKeyDeclined = true; }

bool BaseUIView::TakeBackKey() {
  // Cleared before the call, since an earlier decline leaves it set. The base HandleBackKey sets
  // it again, so an override that does not call the base counts as taking the key.
  _backKeyDeclined = false;
  HandleBackKey();
  return !_backKeyDeclined;
}

// Show, Hide and IsShowing all go through this id, so an override changes the three together.
std::string BaseUIView::GetId() const { return "UI/" + std::string(GetTypeName()); }

void BaseUIView::Show(const Params& initParams) {
  if (isUnique && IsShowing()) return;
  UIManager::Push(GetId(), initParams);
}

void BaseUIView::Hide(const Params& /*endParams*/) {
  if (isUnique && !IsShowing()) return;
  UIManager::Pop(GetId());
}

bool BaseUIView::IsShowing() const { return UIManager::IsShowing(GetId()); }

void BaseUIView::ApplyFontBasedOnLocale() {
  // The texts are gathered once; one added below the view later is not in the list and keeps its
  // own font.
  if (!_texts) {
    _texts.emplace();
    for (Engine::Text* text : GetComponentsInChildren<Engine::Text>(true)) _texts->emplace_back(text);
  }
  FontAssetConfig::ApplyFontBasedOnLocale(_currentCode, *_texts);
}

void BaseUIView::AdaptUIBannerAds(Engine::SceneObject& obj, bool bannerComing) {
  auto* rect = obj.GetComponent<Engine::RectTransform>();
  if (!rect) return;
  rect->SetOffsetMin({rect->offsetMin().x, bannerComing ? kBannerBottomOffset : 0.0f});
}

void BaseUIView::Awake() {
  _animator = GetComponent<Engine::Animator>();
  Engine::CanvasGroup* group = GetComponent<Engine::CanvasGroup>();
  if (!group) group = sceneObject().AddComponent<Engine::CanvasGroup>();
  _canvasGroup = group;
  ApplyFontBasedOnLocale();
  _localeHandler =
      Engine::Localization::localeChanged().Scoped([this](const std::string&) { ApplyFontBasedOnLocale(); });
  // Clear of the notch of a tall phone.
  if (safeArea && DeviceManager::IsTallPhone()) safeArea->SetOffsetMax({safeArea->offsetMax().x, kTallPhoneTopOffset});
  // Comes after _canvasGroup is set, because the tween's accessors copy that reference when they
  // are built.
  if (enterAnimation && safeArea) BuildEnterTween();
}

// Half faded and at 0.7 of its size at once, then over 0.3 s to full. Kept paused for reuse. The
// nested tweens carry no target, so that stopping the tweens of the group or the safe area on
// enable leaves this one alone; the view is the target, so its destruction ends it.
void BaseUIView::BuildEnterTween() {
  // The accessors hold these references instead of the view, and check them on each call, so a
  // destroyed group or content is skipped.
  Engine::Ref<Engine::CanvasGroup> group = _canvasGroup;
  Engine::Ref<Engine::RectTransform> content = safeArea;
  auto alpha = [group] { return group ? group->alpha() : 1.0f; };
  auto setAlpha = [group](float a) {
    if (group) group->SetAlpha(a);
  };
  auto scale = [content] { return content ? content->localScale() : Engine::Vector3::one(); };
  auto setScale = [content](Engine::Vector3 s) {
    if (content) content->SetLocalScale(s);
  };
  _outbackTween = Engine::Tweens::Sequence();
  // The two zero-length steps set the starting pose together; the two 0.3 s steps then run side by
  // side.
  _outbackTween.Append(Engine::Tweens::To(alpha, setAlpha, 0.5f, 0.0f))
      .Join(Engine::Tweens::To(scale, setScale, Engine::Vector3(0.7f, 0.7f, 0.7f), 0.0f))
      .Append(Engine::Tweens::To(alpha, setAlpha, 1.0f, 0.3f))
      .Join(Engine::Tweens::To(scale, setScale, Engine::Vector3::one(), 0.3f).SetEase(Engine::Ease::OutBack));
  _outbackTween.SetAutoKill(false).SetUpdate(true).SetTarget(this);
  _outbackTween.Pause();
}

void BaseUIView::OnEnable() {
  if (enterAnimation && safeArea) {
    // Other tweens on the group or the safe area could write the same alpha and scale, so they end
    // before the restart.
    Engine::Tweens::Kill(_canvasGroup.Get());
    Engine::Tweens::Kill(safeArea);
    _outbackTween.Restart();
  }
  // Init is called right after activation, so it has run by the time listeners hear true a frame
  // later.
  BehaviourExtension::InvokeDelayFrame(this, 1, [this] { OnShowed().Invoke(this, true); });
}

void BaseUIView::OnDisable() { OnShowed().Invoke(this, false); }

// The handler captures this, so the subscription must not outlive the view.
void BaseUIView::OnDestroy() { _localeHandler.Reset(); }
