// Routines: work spread over frames, written as C++20 coroutines. A function returning Routine is
// created suspended; Behaviour::StartRoutine runs it on its host, and the RoutineScheduler resumes it
// when what it awaits is due.
//
// Writing one (these are GCC 12 constraints, not style):
//  - a coroutine lambda captures nothing: captures live in the lambda object, not in the frame,
//    and dangle once the lambda is gone; pass what the body needs as parameters;
//  - coroutine parameters are taken by value: a reference parameter dangles after the first wait.
//    Hold objects that can die first as Ref<T>;
//  - await a WaitUntil or WaitWhile whose predicate captures something through a named local
//    (`WaitUntil ready{[op] { return op->IsComplete(); }}; co_await ready;`): GCC 12 miscompiles a
//    temporary awaitable with a non-trivial destructor in a co_await expression.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

namespace Detail {
struct RoutineTask;
struct RoutineWait;
}  // namespace Detail

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // At the end of a body: hands control back to the awaiting frame through the scheduler.
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle frame) const noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    promise_type() noexcept;
    ~promise_type();
    promise_type(const promise_type&) = delete;
    promise_type& operator=(const promise_type&) = delete;

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    Detail::RoutineTask* task = nullptr;  // the started routine this frame runs under
    Handle parent;                        // the frame awaiting this one
    Handle child;                         // the frame this one awaits; owned
    std::exception_ptr error;
  };

  // `co_await child`: the child's first step runs at once; the awaiting frame resumes in the same
  // pass when the child ends.
  class ChildAwaiter {
   public:
    explicit ChildAwaiter(Handle child) noexcept : _child(child) {}
    ChildAwaiter(ChildAwaiter&& o) noexcept : _child(std::exchange(o._child, {})), _parent(o._parent) {}
    ChildAwaiter(const ChildAwaiter&) = delete;
    ChildAwaiter& operator=(const ChildAwaiter&) = delete;
    ChildAwaiter& operator=(ChildAwaiter&&) = delete;
    ~ChildAwaiter();
    bool await_ready() const noexcept { return !_child; }
    void await_suspend(Handle parent) noexcept;
    void await_resume() noexcept;

   private:
    Handle _child;  // owned until the awaiting frame takes it
    Handle _parent;
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : _frame(std::exchange(o._frame, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // False for a default-made routine and for one that was started or awaited.
  explicit operator bool() const { return static_cast<bool>(_frame); }

  // Awaiting takes the routine over, so a named one is empty afterwards.
  ChildAwaiter operator co_await() && noexcept { return ChildAwaiter(std::exchange(_frame, {})); }
  ChildAwaiter operator co_await() & noexcept { return ChildAwaiter(std::exchange(_frame, {})); }

  // Coroutine frames of routines alive in the process, for tests.
  static std::size_t LiveFrames();

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle frame) noexcept : _frame(frame) {}
  Handle Release() noexcept { return std::exchange(_frame, {}); }

  Handle _frame;
};

namespace Detail {

struct RoutineWait {
  enum class Kind { Frames, PhysicsStep, Seconds, Realtime, Until, While };
  Kind kind = Kind::Frames;
  double amount = 0.0;  // frames or seconds
  std::function<bool()> predicate;
};

// Parks the suspending frame's routine on the wait.
void Park(Routine::Handle frame, RoutineWait wait);

// Destroys a frame and the frames it awaits, innermost first (no recursion however deep).
void DestroyFrames(Routine::Handle outermost) noexcept;

}  // namespace Detail

// Resumes in the next frame's routine pass, never in the current one.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle frame) const { Detail::Park(frame, {Detail::RoutineWait::Kind::Frames, 1.0, {}}); }
  void await_resume() const noexcept {}
};

// Resumes `frames` frames later; 0 or less does not suspend.
struct WaitFrames {
  int frames = 1;
  bool await_ready() const noexcept { return frames <= 0; }
  void await_suspend(Routine::Handle frame) const {
    Detail::Park(frame, {Detail::RoutineWait::Kind::Frames, static_cast<double>(frames), {}});
  }
  void await_resume() const noexcept {}
};

// Resumes at the next fixed step, after FixedUpdate and before the simulation.
struct NextPhysicsStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle frame) const {
    Detail::Park(frame, {Detail::RoutineWait::Kind::PhysicsStep, 0.0, {}});
  }
  void await_resume() const noexcept {}
};

// Scaled time: resumes in the first frame whose time is at least the start plus `seconds` (the next
// frame for 0 or less); holds while the time scale is 0.
struct WaitSeconds {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle frame) const {
    Detail::Park(frame, {Detail::RoutineWait::Kind::Seconds, static_cast<double>(seconds), {}});
  }
  void await_resume() const noexcept {}
};

// As WaitSeconds on real time since start-up, whatever the time scale.
struct WaitRealtime {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle frame) const {
    Detail::Park(frame, {Detail::RoutineWait::Kind::Realtime, static_cast<double>(seconds), {}});
  }
  void await_resume() const noexcept {}
};

// Tested at once, then once per frame in the routine pass; also the way to wait for an
// asynchronous operation (poll its completion). An empty predicate does not suspend.
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const { return !predicate || predicate(); }
  void await_suspend(Routine::Handle frame) {
    Detail::Park(frame, {Detail::RoutineWait::Kind::Until, 0.0, std::move(predicate)});
  }
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> predicate;
  bool await_ready() const { return !predicate || !predicate(); }
  void await_suspend(Routine::Handle frame) {
    Detail::Park(frame, {Detail::RoutineWait::Kind::While, 0.0, std::move(predicate)});
  }
  void await_resume() const noexcept {}
};

// Names a started routine; stopping through it is safe once it has ended, and when empty.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit operator bool() const { return _id != 0; }
  // Still running under the current runtime.
  bool IsRunning() const;
  void Reset() { _id = 0; }
  bool operator==(const RoutineHandle&) const = default;

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::uint64_t id) : _id(id) {}
  std::uint64_t _id = 0;
};

}  // namespace Engine
