// The settings of one start-up task.
#pragma once

#include <string>

#include "Platform/Engine/Json.h"

namespace Shared::Core::Handler::Routine::Initializable {

struct Config {
  // The label under which the task's duration is recorded.
  std::string Name;
  // Seconds of real time; 0 or less means no limit.
  int TimeOut = 0;
  // Start the work and do not wait for it.
  bool IsFreeTask = false;
  // For the container-resolving tasks: a service that is not bound is skipped.
  bool Optional = false;

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("Name", &Config::Name), Engine::Json::Field("TimeOut", &Config::TimeOut),
                      Engine::Json::Field("IsFreeTask", &Config::IsFreeTask),
                      Engine::Json::Field("Optional", &Config::Optional)};
  }
};

}  // namespace Shared::Core::Handler::Routine::Initializable
