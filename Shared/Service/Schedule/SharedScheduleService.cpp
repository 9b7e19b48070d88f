#include "Shared/Service/Schedule/SharedScheduleService.h"

#include <algorithm>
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
  auto it = Find(id);
  if (it != _scheduleTasks.end()) {
    if (!replaceMode) return nullptr;
    it->second = runner;  // keeps the name's place in the order
  } else {
    _scheduleTasks.emplace_back(id, runner);
  }
  // Started in both modes: a stored task that never started would never run.
  runner->StartSchedule();
  return runner;
}

void SharedScheduleService::Schedule(std::shared_ptr<ISharedRunner> runner) {
  if (!runner) throw std::invalid_argument("SharedScheduleService->Schedule: runner is null");
  std::lock_guard lock(_lock);
  const std::string& name = runner->TaskName();
  if (Find(name) != _scheduleTasks.end())
    throw std::invalid_argument("SharedScheduleService->Schedule: _scheduleTasks.ContainsKey(" + name + ")");
  _scheduleTasks.emplace_back(name, runner);
  runner->StartSchedule();
}

bool SharedScheduleService::RemoveSchedule(const std::shared_ptr<ISharedRunner>& runner) {
  if (!runner) return false;
  std::lock_guard lock(_lock);
  return RemoveSchedule(runner->TaskName());
}

bool SharedScheduleService::RemoveSchedule(const std::string& id) {
  std::lock_guard lock(_lock);
  auto it = Find(id);
  if (it == _scheduleTasks.end()) return false;
  _scheduleTasks.erase(it);
  return true;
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
    auto it = Find(runner->TaskName());
    // Removed or replaced by an action earlier in this pass.
    if (it == _scheduleTasks.end() || it->second != runner) continue;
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
  for (const auto& runner : _finishedTasks) {
    auto it = Find(runner->TaskName());
    if (it != _scheduleTasks.end() && it->second == runner) _scheduleTasks.erase(it);
  }
  _finishedTasks.clear();
  _dueTasks.clear();
}

std::vector<SharedScheduleService::Task>::iterator SharedScheduleService::Find(const std::string& id) {
  return std::find_if(_scheduleTasks.begin(), _scheduleTasks.end(), [&](const Task& t) { return t.first == id; });
}

}  // namespace Shared::Service::Schedule
