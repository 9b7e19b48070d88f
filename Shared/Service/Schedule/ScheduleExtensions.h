// The scheduler's operations for code that does not take it by injection. The scheduler is
// resolved from the project container on first use and kept until it is destroyed; while the
// container gives none, nothing is scheduled (logged) and it is asked again at the next use.
// Removal works from any thread once the main thread has used it (the container is main-thread only).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Shared/Service/Schedule/ISharedScheduleService.h"

namespace Shared::Service::Schedule {

class ScheduleExtensions {
 public:
  static std::shared_ptr<ISharedRunner> ScheduleOnce(const std::string& id, std::function<void()> action,
                                                     float delayInSeconds, bool replaceMode = false);
  static std::shared_ptr<ISharedRunner> ScheduleForever(const std::string& id, std::function<void()> action,
                                                        float delayInSeconds, bool replaceMode = false);
  static std::shared_ptr<ISharedRunner> Schedule(const std::string& id, std::function<void()> action,
                                                 float delayInSeconds, bool replaceMode = false, bool forever = false);
  static void Schedule(std::shared_ptr<ISharedRunner> runner);
  static bool RemoveSchedule(const std::shared_ptr<ISharedRunner>& runner);
  static bool RemoveSchedule(const std::string& id);

  // Drops the cached scheduler when it is `scheduler` (called as a scheduler is destroyed).
  static void Forget(ISharedScheduleService* scheduler);

 private:
  static ISharedScheduleService* Scheduler(const char* operation);
};

}  // namespace Shared::Service::Schedule
