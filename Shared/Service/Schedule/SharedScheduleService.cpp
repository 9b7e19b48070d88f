#include "Shared/Service/Schedule/SharedScheduleService.h"

#include <exception>
#include <stdexcept>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Shared/Service/Schedule/SharedRunner.h"

namespace Shared::Service::Schedule {

std::shared_ptr<ISharedRunner> SharedScheduleService::ScheduleOnce(const std::string& id, std::function<void()> action,
                                                                   float delayInSeconds, bool replaceMode) {
  return Schedule(id, std::move(action), delayInSeconds, replaceMode, false);
}

std::shared_ptr<ISharedRunner> SharedScheduleService::ScheduleForever(const std::string& id,
                                                                      std::function<void()> action,
                                                                      float delayInSeconds, bool replaceMode) {
  return Schedule(id, std::move(action), delayInSeconds, replaceMode, true);
}

std::shared_ptr<ISharedRunner> SharedScheduleService::Schedule(const std::string& id, std::function<void()> action,
                                                               float delayInSeconds, bool replaceMode, bool forever) {
  std::lock_guard lock(_lock);
  auto runner = std::make_shared<SharedRunner>(id, delayInSeconds, std::move(action), forever);
  if (replaceMode)
    _scheduleTasks.Set(id, runner);  // a replaced task's name keeps its place in the order
  else if (!_scheduleTasks.TryAdd(id, runner))
    return nullptr;
  // Started in both modes: a stored task that never started would never run.
  runner->StartSchedule();
  return runner;
}

void SharedScheduleService::Schedule(std::shared_ptr<ISharedRunner> runner) {
  if (!runner) throw std::invalid_argument("SharedScheduleService->Schedule: runner is null");
  std::lock_guard lock(_lock);
  const std::string& name = runner->TaskName();
  if (!_scheduleTasks.TryAdd(name, runner))
    throw std::invalid_argument("SharedScheduleService->Schedule: _scheduleTasks.ContainsKey(" + name + ")");
  runner->StartSchedule();
}

bool SharedScheduleService::RemoveSchedule(const std::shared_ptr<ISharedRunner>& runner) {
  if (!runner) return false;
  std::lock_guard lock(_lock);
  return RemoveSchedule(runner->TaskName());
}

bool SharedScheduleService::RemoveSchedule(const std::string& id) {
  std::lock_guard lock(_lock);
  return _scheduleTasks.Remove(id);
}

std::size_t SharedScheduleService::Count() const {
  std::lock_guard lock(_lock);
  return _scheduleTasks.size();
}

void SharedScheduleService::Update() {
  if (Engine::Time::frameCount() % kPassInterval == 0) RunPass();
}

void SharedScheduleService::RunPass() {
  std::lock_guard lock(_lock);
  if (_scheduleTasks.empty()) return;
  // Actions may add or remove tasks, so the pass walks the runners that were due when it began.
  for (const auto& [name, runner] : _scheduleTasks)
    if (runner->IsStarted() && runner->Validate()) _dueTasks.push_back(runner);
  for (const auto& runner : _dueTasks) {
    // Removed or replaced by an action earlier in this pass.
    if (!IsStored(runner)) continue;
    // Finished before it runs, so that a once-task whose action throws does not run again.
    if (!runner->Forever()) _finishedTasks.push_back(runner);
    try {
      runner->ExecuteTask();
    } catch (const std::exception& e) {
      Engine::Log::Exception(e, "SharedScheduleService.Update(" + runner->TaskName() + ")");
    } catch (...) {
      Engine::Log::ExceptionText("Exception in SharedScheduleService.Update(" + runner->TaskName() +
                                 "): unknown exception");
    }
  }
  // A finished name goes only while it still holds the runner that ran: an action may have
  // scheduled a new task under it.
  for (const auto& runner : _finishedTasks)
    if (IsStored(runner)) _scheduleTasks.Remove(runner->TaskName());
  _finishedTasks.clear();
  _dueTasks.clear();
}

bool SharedScheduleService::IsStored(const std::shared_ptr<ISharedRunner>& runner) const {
  const std::shared_ptr<ISharedRunner>* stored = _scheduleTasks.Find(runner->TaskName());
  return stored && *stored == runner;
}

}  // namespace Shared::Service::Schedule
