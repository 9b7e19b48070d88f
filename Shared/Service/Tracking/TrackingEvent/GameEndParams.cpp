/*
 * Builds the event for a finished match and writes out its parameters. Success and Fail are the
 * ways in, as the constructor is private, and they keep a win tied to NoReason.
 */
#include "Shared/Service/Tracking/TrackingEvent/GameEndParams.h"

#include <utility>

namespace Shared::Service::Tracking::TrackingEvent {

// The type is written as Tracking::ReasonToDie because the class has a method of that name, which
// hides it.
GameEndParams::GameEndParams(bool win, Tracking::ReasonToDie reasonToDie, int totalPlayTime,
                             CrashReason interruptedReason, std::optional<TrackingParams> gameSpecificParams)
    : _win(win),
      _reasonToDie(std::move(reasonToDie)),
      _totalPlayTime(totalPlayTime),
      _interruptedReason(std::move(interruptedReason)),
      _gameSpecificParams(std::move(gameSpecificParams)) {}

GameEndParams GameEndParams::Success(int totalPlayTime, const CrashReason& crashReason,
                                     std::optional<TrackingParams> gameSpecificParams) {
  return {true, Tracking::ReasonToDie::NoReason(), totalPlayTime, crashReason, std::move(gameSpecificParams)};
}

// The reason is taken as given; NoReason isn't rejected for a loss.
GameEndParams GameEndParams::Fail(const Tracking::ReasonToDie& reasonToDie, int totalPlayTime,
                                  const CrashReason& crashReason, std::optional<TrackingParams> gameSpecificParams) {
  return {false, reasonToDie, totalPlayTime, crashReason, std::move(gameSpecificParams)};
}

TrackingParams& GameEndParams::ToConvertableEvent() {
  return _flatForm.Get(ExParams(), [this](TrackingParams& p) {
    p.Set("win", _win);
    p.Set("reason_to_die", _reasonToDie.Value());
    p.Set("total_play_time", _totalPlayTime);
    p.Set("interupted_reason", _interruptedReason.Value());
    // Runs last so that these values win: with a play time of 90 and a game-specific
    // "total_play_time" of 75, the event ends up with 75.
    if (_gameSpecificParams)
      for (const auto& [key, value] : *_gameSpecificParams) p.Set(key, value);
  });
}

}  // namespace Shared::Service::Tracking::TrackingEvent
