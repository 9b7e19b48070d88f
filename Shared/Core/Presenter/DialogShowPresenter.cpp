/*
 * Puts a dialog into its hidden state and starts the tweens that reveal it, returning an empty
 * routine without waiting for them.
 */
#include "Shared/Core/Presenter/DialogShowPresenter.h"

#include "Platform/Engine/Tween.h"
#include "Shared/Core/Presenter/DialogTemplate.h"

namespace Shared::Core::Presenter {

Engine::Routine DialogShowPresenter::Present(ViewRef view) {
  Engine::Behaviour* v = view.Get();
  if (!v) return {};
  std::optional<DialogTemplate> parts = DialogTemplate::Create(*v);
  if (!parts) return {};
  // The tweens are given only their end values, so transparency and zero scale must be set before
  // they start.
  parts->DimBackground->SetAlpha(0.0f);
  parts->Content->SetLocalScale(Engine::Vector3::zero());
  Engine::Tweens::Sequence()
      .Append(parts->FadeBackground(1.0f, duration / 2.0f))
      .Join(Engine::DOScale(*parts->Content, 1.0f, duration).SetEase(Engine::Ease::OutBack));
  return {};
}

}  // namespace Shared::Core::Presenter
