// The default hide animation of a dialog: over half the duration the body shrinks to nothing and
// the backdrop fades out; the routine ends when that has finished (or was cut short because the
// dialog went away).
#pragma once

#include "Shared/Core/Presenter/IPresenter.h"

namespace Shared::Core::Presenter {

class DialogHidePresenter : public IDialogHidePresenter {
 public:
  explicit DialogHidePresenter(float duration) : duration(duration) {}
  Engine::Routine Present(ViewRef view) override;

  float duration;
};

}  // namespace Shared::Core::Presenter
