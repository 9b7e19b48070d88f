// A named action that a scheduler runs once, or at every pass, after its delay.
#pragma once

#include <string>

namespace Shared::Service::Schedule {

class ISharedRunner {
 public:
  virtual ~ISharedRunner() = default;
  virtual const std::string& TaskName() const = 0;
  virtual bool Forever() const = 0;
  virtual bool IsStarted() const = 0;
  // Starts counting the delay from now.
  virtual void StartSchedule() = 0;
  // Whether the delay has elapsed since the start.
  virtual bool Validate() const = 0;
  // Runs the action when the delay has elapsed; returns whether it ran.
  virtual bool ExecuteTask() = 0;
};

}  // namespace Shared::Service::Schedule
