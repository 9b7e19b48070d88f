// What the rewarded and interstitial formats do alike over their ad units: the pick of the ready
// unit with the best revenue, the load back-off of one unit, and the routines a unit owns.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/Routine.h"
#include "Shared/Core/Async/IAsyncOperation.h"
#include "Shared/Service/Ads/SharedLevelPlay/LevelPlayAdInfoExtensions.h"
#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"
#include "Shared/Utils/NumberText.h"
#include "Shared/Utils/OrderedMap.h"

namespace Shared::Service::Ads::SharedLevelPlay {

class FullScreenAdUnits {
 public:
  // Why a show asked for before the format was initialised fails at once.
  static constexpr std::string_view kNotInitialized = "!IsInitialized";

  // A show refused at once: an operation already failed with `reason`.
  static std::shared_ptr<Core::Async::IAsyncOperation<>> Refused(std::string reason);

  // The unit whose SDK object is ready and which holds an ad info, with the highest revenue; a
  // later unit wins only with a strictly higher one, so ties keep the earlier. None when no unit
  // is ready.
  template <class Wrapper>
  static Wrapper* BestReady(const std::vector<std::unique_ptr<Wrapper>>& wrappers) {
    Wrapper* bestOne = nullptr;
    for (const auto& wrapper : wrappers) {
      if (!wrapper->CachedAdInfo || !wrapper->IsAdReady()) continue;
      if (!bestOne || LevelPlayAdInfoExtensions::FixedRevenue(bestOne->CachedAdInfo) <
                          LevelPlayAdInfoExtensions::FixedRevenue(wrapper->CachedAdInfo))
        bestOne = wrapper.get();
    }
    return bestOne;
  }

  // Each unit's id to its ad's revenue as invariant text, or "null" without an ad.
  template <class Wrapper>
  static Utils::OrderedMap<std::string, std::string> ToRevenueMap(
      const std::vector<std::unique_ptr<Wrapper>>& wrappers) {
    Utils::OrderedMap<std::string, std::string> map;
    for (const auto& wrapper : wrappers)
      map.Set(wrapper->Id, wrapper->CachedAdInfo ? Utils::NumberText::Format(
                                                       LevelPlayAdInfoExtensions::FixedRevenue(wrapper->CachedAdInfo))
                                                 : std::string("null"));
    return map;
  }
};

// The back-off of one unit's loads on the scaled clock: each failure in a row waits twice as long,
// 2^min(n, 6) s, and a load that succeeds starts the count again.
class LoadBackOff {
 public:
  static constexpr float RetryPowerValue = 2.0f;
  static constexpr float MaxRetryCountValue = 6.0f;

  void Failed();
  void Succeeded() { _retryCount = 0; }
  // Whether the scaled clock has reached the next retry time.
  bool CouldRetry() const;

  float NextRetryTimestamp() const { return _nextRetryTimestamp; }
  // Stops at the largest exponent: the delay is the same from there on, and it cannot overflow.
  int RetryCount() const { return _retryCount; }

 private:
  float _nextRetryTimestamp = 0.0f;
  int _retryCount = 0;
};

// The routines one unit runs on the shared host, one per slot. Each routine takes the unit's weak
// handle, which reads empty once the unit is gone, and the unit stops them all when its SDK object
// goes, so none outlives what it works on.
template <class Unit, std::size_t Slots>
class UnitRoutines {
 public:
  explicit UnitRoutines(Unit* unit) : _self(std::make_shared<Unit*>(unit)) {}
  ~UnitRoutines() { StopAll(); }
  UnitRoutines(const UnitRoutines&) = delete;
  UnitRoutines& operator=(const UnitRoutines&) = delete;

  std::weak_ptr<Unit*> Self() const { return _self; }

  // Stops the slot's routine, then starts `routine` in it.
  void Start(std::size_t slot, Engine::Routine routine) {
    Stop(slot);
    _handles.at(slot) = Schedule::SharedRoutineServiceExtensions::StartSharedRoutine(std::move(routine));
  }
  void Stop(std::size_t slot) {
    Engine::RoutineHandle& handle = _handles.at(slot);
    if (handle) Schedule::SharedRoutineServiceExtensions::StopSharedRoutine(handle);
    handle.Reset();
  }
  // A routine forgets its own handle once it has done its work.
  void Ended(std::size_t slot) { _handles.at(slot).Reset(); }
  bool Running(std::size_t slot) const { return static_cast<bool>(_handles.at(slot)); }
  void StopAll() {
    for (std::size_t slot = 0; slot < Slots; ++slot) Stop(slot);
  }

 private:
  std::array<Engine::RoutineHandle, Slots> _handles{};
  std::shared_ptr<Unit*> _self;
};

}  // namespace Shared::Service::Ads::SharedLevelPlay
