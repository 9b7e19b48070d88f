// The ad-quality SDK as its callers see it: one start with an app key and a configuration (user
// id, the callback that hears the outcome, test mode, log level). The stand-in's controls are in
// StandIn.h.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/TypeName.h"

namespace Sdk::AdQuality {

enum class AdQualityLogLevel { NONE = 0, ERROR = 1, WARNING = 2, INFO = 3, DEBUG = 4, VERBOSE = 5 };

enum class AdQualityInitError { NO_NETWORK_CONNECTION, CONFIG_LOAD_TIMEOUT, ILLEGAL_APP_KEY, EXCEPTION_ON_INIT };

class IAdQualityInitCallback {
 public:
  virtual ~IAdQualityInitCallback() = default;
  virtual void adQualitySdkInitSuccess() = 0;
  virtual void adQualitySdkInitFailed(AdQualityInitError error, const std::string& errorMessage) = 0;
};

struct AdQualityConfig {
  std::string UserId;
  // Heard on the main thread; it must outlive the answer (a stand-in reset drops the answer).
  IAdQualityInitCallback* AdQualityInitCallback = nullptr;
  bool TestMode = false;
  AdQualityLogLevel LogLevel = AdQualityLogLevel::INFO;
};

class AdQuality {
 public:
  static void Initialize(std::string_view appKey, const AdQualityConfig& configuration);
};

}  // namespace Sdk::AdQuality

ENGINE_ENUM_NAMES(Sdk::AdQuality::AdQualityLogLevel, NONE, ERROR, WARNING, INFO, DEBUG, VERBOSE)
ENGINE_ENUM_NAMES(Sdk::AdQuality::AdQualityInitError, NO_NETWORK_CONNECTION, CONFIG_LOAD_TIMEOUT, ILLEGAL_APP_KEY,
                  EXCEPTION_ON_INIT)
