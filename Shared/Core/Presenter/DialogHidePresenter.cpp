/*
 * Plays the hide animation as a coroutine that ends at once, animating nothing, when the view is
 * gone or is not laid out as a dialog.
 */
#include "Shared/Core/Presenter/DialogHidePresenter.h"

#include "Platform/Engine/Tween.h"
#include "Shared/Core/Presenter/DialogTemplate.h"

namespace Shared::Core::Presenter {

Engine::Routine DialogHidePresenter::Present(ViewRef view) {
  Engine::Behaviour* v = view.Get();
  if (!v) co_return;
  std::optional<DialogTemplate> parts = DialogTemplate::Create(*v);
  if (!parts) co_return;
  Engine::Sequence sequence = Engine::Tweens::Sequence();
  // Join runs the fade alongside the scaling, so a duration of 0.4 gives a sequence of 0.2, not
  // 0.4.
  sequence.Append(Engine::DOScale(*parts->Content, 0.0f, duration / 2.0f).SetEase(Engine::Ease::InBack))
      .Join(parts->FadeBackground(0.0f, duration / 2.0f));
  Engine::WaitUntil done = sequence.WaitForCompletion();
  co_await done;
}

}  // namespace Shared::Core::Presenter
