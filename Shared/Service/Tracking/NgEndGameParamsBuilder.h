// Builders of game-specific "game_end" parameters: each setter inserts or replaces one entry and
// returns the builder; Build returns the dictionary itself. Nothing in the program calls them yet.
#pragma once

#include <string>

#include "Shared/Service/Tracking/TrackingValue.h"

namespace Shared::Service::Tracking {

class ISpecificEndgameParamsBuilder {
 public:
  virtual ~ISpecificEndgameParamsBuilder() = default;
  virtual TrackingParams& Build() = 0;
};

class INgEndGameParamsBuilder : public ISpecificEndgameParamsBuilder {
 public:
  virtual INgEndGameParamsBuilder& SetResult(std::string result) = 0;
  virtual INgEndGameParamsBuilder& SetLiveRemain(int liveRemain) = 0;
  virtual INgEndGameParamsBuilder& SetCountX(int countX) = 0;
  virtual INgEndGameParamsBuilder& SetContinueCount(int continueCount) = 0;
};

class NgEndGameParamsBuilder final : public INgEndGameParamsBuilder {
 public:
  TrackingParams& Build() override { return _params; }
  INgEndGameParamsBuilder& SetResult(std::string result) override;
  INgEndGameParamsBuilder& SetLiveRemain(int liveRemain) override;
  INgEndGameParamsBuilder& SetCountX(int countX) override;
  INgEndGameParamsBuilder& SetContinueCount(int continueCount) override;

 private:
  TrackingParams _params;
};

}  // namespace Shared::Service::Tracking
