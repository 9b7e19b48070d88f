/*
 * Runs each started routine as a task, found by an id that grows with every start. Start and the
 * two passes hand control to Run, which resumes frames until the task parks, ends, fails or is
 * stopped. Parking stores the id in the physics list, resumed before the simulation, or in the
 * frame list, resumed after the update. Removing a task leaves its id in these lists, so the
 * passes look every id up again. A task whose code is executing is only marked for stopping, since
 * its frame must not be destroyed under it.
 */
#include "Platform/Engine/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"

namespace Engine {

using Kind = Detail::RoutineWait::Kind;

namespace {
// Clocks add up float frame lengths: 0.3 s over frames of 0.1 s must end on the third frame.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

RoutineScheduler::RoutineScheduler(Runtime& runtime) : _runtime(runtime) {}

RoutineScheduler::~RoutineScheduler() {
  // The table is emptied first, so destructors of frame locals that stop routines find no tasks
  // here.
  auto tasks = std::move(_tasks);
  _tasks.clear();
  for (auto& [id, task] : tasks) Detail::DestroyFrames(task->outermost);
}

RoutineHandle RoutineScheduler::Start(Behaviour* host, Routine routine) {
  // A refused routine is destroyed with the parameter, without its body having run. The caller
  // gets an empty handle.
  if (!routine || !host || !host->IsAlive()) return {};
  const SceneObject& o = host->sceneObject();
  if (!o.activeInHierarchy() || o.isPrototype()) return {};

  // The frames' promises point at the task, so it lives on the heap, where its address survives
  // changes to the table.
  auto owned = std::make_unique<Detail::RoutineTask>();
  Detail::RoutineTask& task = *owned;
  task.id = ++_lastId;
  task.scheduler = this;
  task.hostKey = host;
  task.hostType = host->GetTypeName();
  task.outermost = routine.Release();
  task.outermost.promise().task = &task;
  task.current = task.outermost;
  task.ready = task.outermost;
  _tasks.emplace(task.id, std::move(owned));
  // Made before Run, which may finish and delete the task, leaving `task` dangling.
  RoutineHandle handle(task.id);
  Run(task);
  return handle;
}

void RoutineScheduler::Run(Detail::RoutineTask& task) {
  // The trampoline: every resume returns here, so nesting depth never reaches the stack.
  while (!task.stopRequested && !task.error) {
    // Taking `ready` leaves it empty, so the loop ends if the frame parks. Awaiting a child or
    // returning to a parent fills it again, and that frame runs in the same pass.
    Routine::Handle next = std::exchange(task.ready, {});
    if (!next) break;
    task.running = true;
    next.resume();
    task.running = false;
  }
  if (task.error)
    Fail(task, task.error);
  else if (task.finished || task.stopRequested)
    Remove(task.id);
}

void RoutineScheduler::Remove(std::uint64_t id) {
  auto it = _tasks.find(id);
  if (it == _tasks.end()) return;
  if (it->second->running) {
    // A frame of it is executing: it ends when that frame next suspends.
    it->second->stopRequested = true;
    return;
  }
  // The task leaves the table before its frames are destroyed, so a destructor that stops the same
  // routine finds nothing to remove.
  std::unique_ptr<Detail::RoutineTask> task = std::move(it->second);
  _tasks.erase(it);
  Detail::DestroyFrames(task->outermost);
}

// The error is taken by value because Remove may delete the task that holds it. Rethrowing is the
// way to reach the message of a stored exception.
void RoutineScheduler::Fail(Detail::RoutineTask& task, std::exception_ptr error) {
  std::uint64_t id = task.id;
  std::string where(task.hostType);
  where += ".Routine";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Exception(e, where);
  } catch (...) {
    Log::ExceptionText("Exception in " + where + ": unknown exception");
  }
  Remove(id);
}

void RoutineScheduler::Stop(const RoutineHandle& handle, const Behaviour& host) {
  auto it = _tasks.find(handle._id);
  // A handle works only through the behaviour that started the routine; with another host the call
  // does nothing.
  if (it != _tasks.end() && it->second->hostKey == &host) Remove(handle._id);
}

void RoutineScheduler::StopAll(const Component& host) {
  // Ids are gathered first because Remove erases from the table, and destructors it runs may
  // remove further tasks; either could invalidate the iterator.
  std::vector<std::uint64_t> ids;
  for (const auto& [id, task] : _tasks)
    if (task->hostKey == &host) ids.push_back(id);
  for (std::uint64_t id : ids) Remove(id);
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
  auto it = _tasks.find(handle._id);
  // A routine that was told to stop counts as ended, even while its frame is still executing.
  return it != _tasks.end() && !it->second->stopRequested;
}

void RoutineScheduler::Park(Detail::RoutineTask& task, Detail::RoutineWait wait) {
  const TimeState& time = _runtime.time();
  // Not before the next frame, whatever is awaited; NaN and negative durations count as 0.
  task.readyFrame = static_cast<std::int64_t>(time.frameCount) + 1;
  double amount = wait.amount > 0.0 ? wait.amount : 0.0;
  switch (wait.kind) {
    case Kind::Frames:
      // Parked in frame 10 for 3 frames, it is ready in frame 13.
      task.readyFrame = static_cast<std::int64_t>(time.frameCount) + static_cast<std::int64_t>(amount);
      break;
    case Kind::Seconds: task.until = Time::timeAsDouble() + amount; break;
    case Kind::Realtime: task.until = time.realtime + amount; break;
    case Kind::PhysicsStep:
    case Kind::Until:
    case Kind::While: break;
  }
  task.wait = std::move(wait);
  (task.wait.kind == Kind::PhysicsStep ? _physicsWaits : _frameWaits).push_back(task.id);
}

bool RoutineScheduler::IsDue(const Detail::RoutineTask& task) const {
  const TimeState& time = _runtime.time();
  // Checked before the frame number because one frame can hold several fixed steps. The
  // `readyFrame` set by Park is the next frame, which would hold the routine back from a later
  // step of this one.
  if (task.wait.kind == Kind::PhysicsStep) return true;
  if (time.frameCount < task.readyFrame) return false;
  switch (task.wait.kind) {
    case Kind::Frames: return true;
    // With `until` at 2.5, a clock at 2.499995 is already due.
    case Kind::Seconds: return time.time + kTimeTolerance >= task.until;
    case Kind::Realtime: return time.realtime + kTimeTolerance >= task.until;
    case Kind::Until: return task.wait.predicate();
    case Kind::While: return !task.wait.predicate();
    case Kind::PhysicsStep: break;
  }
  return true;
}

void RoutineScheduler::ResumeDue(std::vector<std::uint64_t>& parked) {
  if (parked.empty()) return;
  // This pass resumes what was parked before it, in start order (ids grow); waits made during it
  // go to `parked` afresh.
  std::vector<std::uint64_t> pass;
  pass.swap(parked);
  std::sort(pass.begin(), pass.end());
  std::vector<std::uint64_t> held;
  for (std::uint64_t id : pass) {
    auto it = _tasks.find(id);
    // Stopped while parked, or by a routine resumed earlier in this pass.
    if (it == _tasks.end()) continue;
    Detail::RoutineTask& task = *it->second;
    // A predicate may stop its own routine: running defers that until it has returned.
    bool due = false;
    std::exception_ptr error;
    task.running = true;
    try {
      due = IsDue(task);
    } catch (...) {
      // A throwing predicate fails its routine as an exception in the body would; the other
      // routines of the pass still run.
      error = std::current_exception();
    }
    task.running = false;
    if (error) {
      Fail(task, error);
    } else if (task.stopRequested) {
      Remove(id);
    } else if (!due) {
      held.push_back(id);
    } else {
      task.wait = {};
      // The innermost frame is the one that parked, so it resumes, not the outermost. Clearing the
      // wait first also releases what its predicate captured.
      task.ready = task.current;
      Run(task);
    }
  }
  // Routines not yet due are merged with those parked during the pass; the next pass sorts them by
  // id again.
  held.insert(held.end(), parked.begin(), parked.end());
  parked.swap(held);
}

void RoutineScheduler::BeforePhysicsSimulation() { ResumeDue(_physicsWaits); }

void RoutineScheduler::AfterUpdate() { ResumeDue(_frameWaits); }

// Deactivation ends the host's routines for good: they are destroyed, not paused, and do not
// continue on reactivation.
void RoutineScheduler::OnComponentDeactivated(Component& c) {
  if (!_tasks.empty()) StopAll(c);
}

void RoutineScheduler::OnComponentDestroyed(Component& c) {
  if (!_tasks.empty()) StopAll(c);
}

// ---- Behaviour's routine calls ----

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  return Runtime::Current().Module<RoutineScheduler>().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  // Stopping with no current runtime, or with no scheduler in it, does nothing, so it can be
  // called during teardown.
  Runtime* rt = Runtime::TryCurrent();
  if (RoutineScheduler* s = rt ? rt->FindModule<RoutineScheduler>() : nullptr) s->Stop(handle, *this);
}

void Behaviour::StopAllRoutines() {
  Runtime* rt = Runtime::TryCurrent();
  if (RoutineScheduler* s = rt ? rt->FindModule<RoutineScheduler>() : nullptr) s->StopAll(*this);
}

bool RoutineHandle::IsRunning() const {
  Runtime* rt = Runtime::TryCurrent();
  RoutineScheduler* s = rt ? rt->FindModule<RoutineScheduler>() : nullptr;
  return s && s->IsRunning(*this);
}

}  // namespace Engine
