// The rate limit of error tracking: one log text passes at most once per Interval of real time,
// however often it is logged; texts not seen for CleanInterval are forgotten.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace Shared::Tracking::ErrorTracking {

class IValidator {
 public:
  virtual ~IValidator() = default;
  virtual bool Validate(const std::string& log) = 0;
};

class Validator final : public IValidator {
 public:
  static constexpr std::string_view kFullName = "Shared.Tracking.ErrorTracking.Validator";
  static constexpr double Interval = 0.5;       // seconds
  static constexpr double CleanInterval = 2.0;  // seconds

  // Reads the engine's real-time clock since start-up (the time scale does not touch it).
  bool Validate(const std::string& log) override;

  std::size_t cacheSize() const { return _cache.size(); }

 private:
  // Text -> real time at which it last passed. Kept in double, so that 0.5 s stays 0.5 s however
  // long the app runs.
  std::map<std::string, double, std::less<>> _cache;
};

}  // namespace Shared::Tracking::ErrorTracking
