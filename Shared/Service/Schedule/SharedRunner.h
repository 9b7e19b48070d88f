// The scheduler's runner: an action, its delay on the real-time clock since start-up, and whether
// it repeats. The delay counts from construction until StartSchedule restarts it.
#pragma once

#include <functional>
#include <string>

#include "Shared/Service/Schedule/ISharedRunner.h"

namespace Shared::Service::Schedule {

class SharedRunner : public ISharedRunner {
 public:
  SharedRunner(std::string taskName, float delayInSeconds, std::function<void()> action, bool forever);

  const std::string& TaskName() const override { return _taskName; }
  float DelayInSeconds() const { return _delayInSeconds; }
  bool Forever() const override { return _forever; }
  bool IsStarted() const override { return _isStarted; }
  void StartSchedule() override;
  bool Validate() const override;
  bool ExecuteTask() override;

 private:
  std::string _taskName;
  float _delayInSeconds;
  std::function<void()> _action;
  bool _forever;
  bool _isStarted = false;
  double _startTime;
};

}  // namespace Shared::Service::Schedule
