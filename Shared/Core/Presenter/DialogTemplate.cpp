/*
 * Finds the animated children of a dialog by position and name, and builds the backdrop tween that
 * the show and hide presenters run beside their scaling.
 */
#include "Shared/Core/Presenter/DialogTemplate.h"

#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::Core::Presenter {

std::optional<DialogTemplate> DialogTemplate::Create(const Engine::Behaviour& view) {
  const Engine::Transform& root = view.transform();
  // Must come before GetChild, so that indexes 0 and 1 exist.
  if (root.childCount() < 2) return std::nullopt;
  Engine::Transform* dim = root.GetChild(0);
  Engine::Transform* content = root.GetChild(1);
  if (dim->name() != "DimBackground" || content->name() != "Content") return std::nullopt;
  return DialogTemplate{Utilities::SharedUtilities::GetOrAddComponent<Engine::CanvasGroup>(dim->sceneObject()),
                        content};
}

Engine::Tween DialogTemplate::FadeBackground(float to, float duration) const {
  // The lambdas capture this Ref instead of the template, which is a local of the presenter and
  // may be gone while the tween runs.
  Engine::Ref<Engine::CanvasGroup> group = DimBackground;
  return Engine::Tweens::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, to, duration,
                            DimBackground);
}

}  // namespace Shared::Core::Presenter
