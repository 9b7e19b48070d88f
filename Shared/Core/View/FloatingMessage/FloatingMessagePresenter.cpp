/*
 * Decides whether a floating message may appear, then resets its look and plays the move and fade
 * together. The last message and its start time, shared between calls, drive that decision.
 */
#include "Shared/Core/View/FloatingMessage/FloatingMessagePresenter.h"

#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::Core::View::FloatingMessage {

float FloatingMessagePresenter::Height() {
  // A screen 1920 high gives a rise of 480, which is then kept even if the screen size changes.
  if (!_height) _height = static_cast<float>(Engine::Screen::height()) / 4.0f;
  return *_height;
}

bool FloatingMessagePresenter::Overlaps(const Engine::RectTransform& next) const {
  const Engine::RectTransform* last = _lastMessage->Get();
  if (!last || !last->sceneObject().activeInHierarchy()) return false;
  // Compares the new top edge with the last bottom edge: a last message at 300 and a new one at
  // 200, both 100 high, meet at 250 and do not overlap.
  return next.position().y + next.rect().height / 2.0f > last->position().y - last->rect().height / 2.0f;
}

Engine::Routine FloatingMessagePresenter::Present(Presenter::ViewRef view) {
  Engine::Behaviour* message = view.Get();
  if (!message) co_return;
  // With a duration of 2, a message up to and including 1 second after the last is declined.
  if (Engine::Time::unscaledTimeAsDouble() - _startTime <= _duration / 2.0) co_return;
  Engine::RectTransform& rect = Engine::RectTransform::Of(message->sceneObject());
  if (Overlaps(rect)) co_return;

  *_lastMessage = &rect;
  Engine::CanvasGroup* group =
      Utilities::SharedUtilities::GetOrAddComponent<Engine::CanvasGroup>(message->sceneObject());
  // A reused message may still be transparent from its previous fade.
  group->SetAlpha(1.0f);
  rect.SetLocalPosition(Engine::Vector3::zero());
  rect.SetLocalScale(Engine::Vector3::one());
  _startTime = Engine::Time::unscaledTimeAsDouble();

  Engine::Ref<Engine::CanvasGroup> fading = group;
  Engine::Sequence sequence = Engine::Tweens::Sequence();
  sequence
      .Append(
          Engine::DOLocalMove(rect, Engine::Vector3(0.0f, Height(), 0.0f), _duration).SetEase(Engine::Ease::OutCubic))
      .Join(Engine::Tweens::To([fading] { return fading->alpha(); }, [fading](float a) { fading->SetAlpha(a); }, 0.0f,
                               _duration, group)
                .SetEase(Engine::Ease::InCubic));
  sequence.SetUpdate(true);
  sequence.OnComplete([last = std::weak_ptr(_lastMessage)] {
    if (auto held = last.lock()) held->Reset();
  });
  Engine::WaitUntil done = sequence.WaitForCompletion();
  co_await done;
}

}  // namespace Shared::Core::View::FloatingMessage
