/*
 * Shows a short message that grows in, fades out and then hides its own popup. Awake builds the
 * animation once and leaves it paused, OnEnable plays it from the start, and Show sets the text.
 */
#include "Scripts/View/UI/AdsBreak/BlockNoAdsPopup.h"

#include <string>

namespace Game {

void BlockNoAdsPopup::Awake() {
  SingtonUIView::Awake();
  // Has to come before OnEnable, which restarts the sequence built here.
  Init();
}

void BlockNoAdsPopup::Init() {
  // Captured by value, so the tween callbacks hold their own reference and test it at each call.
  Engine::Ref<Engine::CanvasGroup> group = messageGroup;
  auto scale = [group] { return group ? group->transform().localScale() : Engine::Vector3::zero(); };
  auto setScale = [group](Engine::Vector3 s) {
    if (group) group->transform().SetLocalScale(s);
  };
  auto alpha = [group] { return group ? group->alpha() : 0.0f; };
  auto setAlpha = [group](float a) {
    if (group) group->SetAlpha(a);
  };
  setScale(Engine::Vector3::zero());
  const Engine::Vector3 grown(kGrowScale, kGrowScale, kGrowScale);
  _fadeSequence = Engine::Tweens::Sequence();
  // The zero-length step shrinks the message again on a replay, since the last run left it grown.
  _fadeSequence.Append(Engine::Tweens::To(scale, setScale, Engine::Vector3::zero(), 0.0f))
      .Append(Engine::Tweens::To(alpha, setAlpha, 1.0f, kFadeIn))
      .Join(Engine::Tweens::To(scale, setScale, grown, kGrow))
      .Append(Engine::Tweens::To(alpha, setAlpha, 0.0f, kFadeOut));
  // The ease bends the whole timeline, so that its overshoot would reach a callback placed on the
  // timeline early; the hide waits for the sequence's real end instead.
  _fadeSequence.SetEase(Engine::Ease::OutBack).SetUpdate(true).SetAutoKill(false).SetTarget(this).OnComplete([this] {
    Hide();
  });
  _fadeSequence.Pause();
}

void BlockNoAdsPopup::OnEnable() {
  SingtonUIView::OnEnable();
  _fadeSequence.Restart();
}

void BlockNoAdsPopup::Show(const Params& args) {
  SingtonUIView::Show(args);
  // Without a string as first argument the text is cleared, so an old message does not linger.
  const std::string* message = args.empty() ? nullptr : args[0].TryGet<std::string>();
  if (Engine::Text* text = messageText.Get()) text->SetText(message ? *message : std::string());
}

}  // namespace Game
