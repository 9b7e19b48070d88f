// What plays the age-gate dialog's click sound. Nothing in the app implements it, so the dialog's
// taps are silent.
#pragma once

#include <string_view>

namespace Shared::View::ParentControl {

class IParentControlAudioPlayer {
 public:
  static constexpr std::string_view kFullName = "Shared.View.ParentControl.IParentControlAudioPlayer";

  virtual ~IParentControlAudioPlayer() = default;
  virtual void PlayButtonClickSound() = 0;
};

}  // namespace Shared::View::ParentControl
