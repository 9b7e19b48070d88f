// "game_end": a match ended, won or lost, also the one the previous run left unfinished. The
// game-specific parameters go last and win over the event's own ones.
#pragma once

#include <optional>
#include <string_view>

#include "Shared/Service/Tracking/BaseTrackingEvent.h"
#include "Shared/Service/Tracking/CrashReason.h"
#include "Shared/Service/Tracking/ReasonToDie.h"

namespace Shared::Service::Tracking::TrackingEvent {

class GameEndParams final : public BaseTrackingEvent, public IConvertableEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.GameEndParams";
  static constexpr std::string_view kEventName = "game_end";

  // A won match: no reason to die ("null").
  static GameEndParams Success(int totalPlayTime, const CrashReason& crashReason,
                               std::optional<TrackingParams> gameSpecificParams = std::nullopt);
  static GameEndParams Fail(const Tracking::ReasonToDie& reasonToDie, int totalPlayTime, const CrashReason& crashReason,
                            std::optional<TrackingParams> gameSpecificParams = std::nullopt);

  bool Win() const { return _win; }
  const Tracking::ReasonToDie& ReasonToDie() const { return _reasonToDie; }
  int TotalPlayTime() const { return _totalPlayTime; }
  const CrashReason& InterruptedReason() const { return _interruptedReason; }
  const std::optional<TrackingParams>& GameSpecificParams() const { return _gameSpecificParams; }

  std::string_view EventName() const override { return kEventName; }
  TrackingParams& ToConvertableEvent() override;

 private:
  GameEndParams(bool win, Tracking::ReasonToDie reasonToDie, int totalPlayTime, CrashReason interruptedReason,
                std::optional<TrackingParams> gameSpecificParams);

  bool _win;
  Tracking::ReasonToDie _reasonToDie;
  int _totalPlayTime;
  CrashReason _interruptedReason;
  std::optional<TrackingParams> _gameSpecificParams;
  FlatFormCache _flatForm;
};

}  // namespace Shared::Service::Tracking::TrackingEvent
