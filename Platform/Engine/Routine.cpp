/*
 * Links coroutine frames into a chain of parents and children and decides which frame runs next.
 * The awaiters do not resume anything themselves: they set `ready` on the task, and the
 * scheduler's loop picks it up after the suspending frame has returned. A frame belongs to its
 * Routine, then to the awaiter, then to the parent's promise, or to the task if it was started.
 */
#include "Platform/Engine/Routine.h"

#include <atomic>

#include "Platform/Engine/RoutineScheduler.h"

namespace Engine {

namespace {
std::atomic<std::size_t> g_liveFrames{0};
}  // namespace

Routine::promise_type::promise_type() noexcept { ++g_liveFrames; }
Routine::promise_type::~promise_type() { --g_liveFrames; }

std::size_t Routine::LiveFrames() { return g_liveFrames.load(); }

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (_frame) Detail::DestroyFrames(_frame);
    _frame = std::exchange(o._frame, {});
  }
  return *this;
}

Routine::~Routine() {
  if (_frame) Detail::DestroyFrames(_frame);
}

void Routine::FinalAwaiter::await_suspend(Handle frame) const noexcept {
  promise_type& p = frame.promise();
  Detail::RoutineTask& task = *p.task;
  if (p.error) {
    // The scheduler ends the whole chain: the frames awaiting this one do not resume.
    if (!task.error) task.error = p.error;
  } else if (p.parent) {
    task.current = p.parent;
    task.ready = p.parent;
  } else {
    task.finished = true;
  }
}

Routine::ChildAwaiter::~ChildAwaiter() {
  if (_child) Detail::DestroyFrames(_child);
}

void Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  Detail::RoutineTask& task = *parent.promise().task;
  // Emptying the awaiter passes ownership to the parent's promise, so the child is not destroyed
  // twice.
  Handle child = std::exchange(_child, {});
  child.promise().task = &task;
  child.promise().parent = parent;
  parent.promise().child = child;
  _parent = parent;
  task.current = child;
  task.ready = child;
}

void Routine::ChildAwaiter::await_resume() noexcept {
  // The child has ended; its frame goes now rather than with the parent's.
  if (!_parent) return;
  // The link is cleared before the frame dies, so DestroyFrames cannot follow it to a dead child.
  // An empty routine never suspended the parent, and `_parent` is then null.
  if (Handle child = std::exchange(_parent.promise().child, {})) child.destroy();
}

namespace Detail {

void Park(Routine::Handle frame, RoutineWait wait) {
  RoutineTask& task = *frame.promise().task;
  task.scheduler->Park(task, std::move(wait));
}

void DestroyFrames(Routine::Handle outermost) noexcept {
  Routine::Handle frame = outermost;
  while (frame.promise().child) frame = frame.promise().child;
  for (;;) {
    // The parent is read before the frame is destroyed, because the promise goes with it. If A
    // awaits B and B awaits C, the order is C, B, A.
    Routine::Handle up = frame == outermost ? Routine::Handle{} : frame.promise().parent;
    if (up) up.promise().child = {};
    frame.destroy();
    if (!up) return;
    frame = up;
  }
}

}  // namespace Detail

}  // namespace Engine
