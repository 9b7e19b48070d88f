// Named actions run once, or repeatedly, after a delay on the real-time clock.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Shared/Service/Schedule/ISharedRunner.h"

namespace Shared::Service::Schedule {

class ISharedScheduleService {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Schedule.ISharedScheduleService";

  // ScheduleExtensions forgets a scheduler as it goes.
  virtual ~ISharedScheduleService();
  virtual std::shared_ptr<ISharedRunner> ScheduleOnce(const std::string& id, std::function<void()> action,
                                                      float delayInSeconds, bool replaceMode = false) = 0;
  virtual std::shared_ptr<ISharedRunner> ScheduleForever(const std::string& id, std::function<void()> action,
                                                         float delayInSeconds, bool replaceMode = false) = 0;
  // Null when a task of that name exists and replaceMode is false.
  virtual std::shared_ptr<ISharedRunner> Schedule(const std::string& id, std::function<void()> action,
                                                  float delayInSeconds, bool replaceMode = false,
                                                  bool forever = false) = 0;
  // Throws std::invalid_argument when a task of the runner's name exists.
  virtual void Schedule(std::shared_ptr<ISharedRunner> runner) = 0;
  // Remove the task stored under the runner's name, or under id; whether one was removed.
  virtual bool RemoveSchedule(const std::shared_ptr<ISharedRunner>& runner) = 0;
  virtual bool RemoveSchedule(const std::string& id) = 0;
};

}  // namespace Shared::Service::Schedule
