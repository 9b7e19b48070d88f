// The default show animation of a dialog: the backdrop fades in over half the duration while the
// body grows from nothing to full size over the whole duration, overshooting a little. The
// routine ends as soon as the animation has started.
#pragma once

#include "Shared/Core/Presenter/IPresenter.h"

namespace Shared::Core::Presenter {

class DialogShowPresenter : public IDialogShowPresenter {
 public:
  explicit DialogShowPresenter(float duration) : duration(duration) {}
  Engine::Routine Present(ViewRef view) override;

  float duration;
};

}  // namespace Shared::Core::Presenter
