// The animated parts of a dialog: the group opacity of its dimming backdrop and the transform of
// its body. A dialog carries them as its first two children, named "DimBackground" and "Content".
#pragma once

#include <optional>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/UI/CanvasGroup.h"

namespace Shared::Core::Presenter {

struct DialogTemplate {
  Engine::CanvasGroup* DimBackground = nullptr;
  Engine::Transform* Content = nullptr;

  // None when the view's first two children are not "DimBackground" and "Content" (exact names,
  // in that order); the backdrop's group opacity is added when it has none.
  static std::optional<DialogTemplate> Create(const Engine::Behaviour& view);

  // A tween of the backdrop's opacity, bound to it.
  Engine::Tween FadeBackground(float to, float duration) const;
};

}  // namespace Shared::Core::Presenter
