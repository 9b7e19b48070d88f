// The ad-break cover shown in front of the game-end interstitial: the interstitial routine shows
// it and hides it after the ad's result. It counts as a screen of its own once it has been up for
// a second of game time.
#pragma once

#include "Platform/Engine/Routine.h"
#include "UtilityFramework/UI/SingtonUIView.h"

namespace Game {

class AdsBreakMenu : public SingtonUIView<AdsBreakMenu> {
  ENGINE_COMPONENT("Game.AdsBreakMenu")

 public:
  static constexpr float kTrackDelay = 1.0f;

  // Seconds of the break, as configured remotely; 2 until a show reads the remote value.
  float GetTimeDisplay() const { return _timeDisplay; }
  void Show(const Params& args = {}) override;

 private:
  float _timeDisplay = 2.0f;
  Engine::RoutineHandle _trackDelay;
};

}  // namespace Game
