// The scheduler: runs its due tasks at every fifth frame, in the order their names were first
// stored, on the real-time clock. Tasks are scheduled on the main thread (runners read its clock)
// and may be removed from any thread; actions run on the main thread, under the lock, and may
// schedule or remove tasks of this scheduler.
#pragma once

#include <mutex>
#include <vector>

#include "Shared/Core/LifeCycle/IFrameUpdate.h"
#include "Shared/Service/Schedule/ISharedScheduleService.h"
#include "Shared/Utils/OrderedMap.h"

namespace Shared::Service::Schedule {

class SharedScheduleService : public ISharedScheduleService, public Core::LifeCycle::IFrameUpdate {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Schedule.SharedScheduleService";
  static constexpr int kPassInterval = 5;

  std::shared_ptr<ISharedRunner> ScheduleOnce(const std::string& id, std::function<void()> action, float delayInSeconds,
                                              bool replaceMode = false) override;
  std::shared_ptr<ISharedRunner> ScheduleForever(const std::string& id, std::function<void()> action,
                                                 float delayInSeconds, bool replaceMode = false) override;
  std::shared_ptr<ISharedRunner> Schedule(const std::string& id, std::function<void()> action, float delayInSeconds,
                                          bool replaceMode = false, bool forever = false) override;
  void Schedule(std::shared_ptr<ISharedRunner> runner) override;
  bool RemoveSchedule(const std::shared_ptr<ISharedRunner>& runner) override;
  bool RemoveSchedule(const std::string& id) override;

  void Update() override;

  std::size_t Count() const;

 private:
  void RunPass();
  // Whether `runner` is the task stored under its name.
  bool IsStored(const std::shared_ptr<ISharedRunner>& runner) const;

  mutable std::recursive_mutex _lock;
  Utils::OrderedMap<std::string, std::shared_ptr<ISharedRunner>> _scheduleTasks;
  // Reused by every pass: the runners due when it began, and the once-tasks it ran.
  std::vector<std::shared_ptr<ISharedRunner>> _dueTasks;
  std::vector<std::shared_ptr<ISharedRunner>> _finishedTasks;
};

}  // namespace Shared::Service::Schedule
