// Runs the routines of every behaviour: resumes them when their waits are due (physics steps, then
// once per frame after Update) and stops them with their host's object. Obtained with
// Runtime::Current().Module<RoutineScheduler>(); behaviours reach it through StartRoutine.
//
// The scheduler is trampolined: a child's start and a parent's continuation are handed back to its
// loop, never resumed from inside another frame, because GCC 12 overflows the stack on deep
// symmetric transfer at -O0 and under the sanitizers.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Runtime.h"

namespace Engine {

class RoutineScheduler;

namespace Detail {

// A started routine: its outermost frame, the innermost one (which waits or runs) and its wait.
struct RoutineTask {
  std::uint64_t id = 0;
  RoutineScheduler* scheduler = nullptr;
  const Component* hostKey = nullptr;  // identity of the host, compared only
  std::string_view hostType;
  Routine::Handle outermost;  // owned
  Routine::Handle current;
  Routine::Handle ready;  // the frame the trampoline resumes next
  RoutineWait wait;
  std::int64_t readyFrame = 0;  // the wait is not tested before this frame
  double until = 0.0;           // end of a wait for time
  std::exception_ptr error;
  bool running = false;
  bool finished = false;
  bool stopRequested = false;
};

}  // namespace Detail

class RoutineScheduler final : public RuntimeModule {
 public:
  explicit RoutineScheduler(Runtime& runtime);
  ~RoutineScheduler() override;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait. Refuses (empty handle, runs nothing) when the
  // host is missing or destroyed, or its object is not active in the scene.
  RoutineHandle Start(Behaviour* host, Routine routine);
  // Stops the routine when `host` runs it. A routine stopping itself ends at its next wait.
  void Stop(const RoutineHandle& handle, const Behaviour& host);
  void StopAll(const Component& host);
  bool IsRunning(const RoutineHandle& handle) const;

  void BeforePhysicsSimulation() override;
  void AfterUpdate() override;
  void OnComponentDeactivated(Component& c) override;
  void OnComponentDestroyed(Component& c) override;

  // Internal: the awaitables park the routine whose innermost frame suspends.
  void Park(Detail::RoutineTask& task, Detail::RoutineWait wait);

 private:
  void Run(Detail::RoutineTask& task);
  void Remove(std::uint64_t id);
  void Fail(Detail::RoutineTask& task, std::exception_ptr error);
  bool IsDue(const Detail::RoutineTask& task) const;
  void ResumeDue(std::vector<std::uint64_t>& parked);

  Runtime& _runtime;
  std::uint64_t _lastId = 0;
  std::map<std::uint64_t, std::unique_ptr<Detail::RoutineTask>> _tasks;  // by id, which is start order
  // Ids of the parked routines.
  std::vector<std::uint64_t> _frameWaits;
  std::vector<std::uint64_t> _physicsWaits;
};

}  // namespace Engine
