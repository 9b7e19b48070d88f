// The SDK's asynchronous answer: a task that completes once, successfully with a result or faulted
// with a message, on the main thread or on one of the SDK's threads. Callers poll it each frame or
// attach continuations: on the completing thread, or handed over to the main thread. The SDK
// hands tasks out as std::shared_ptr, which keeps a handed-over task alive until its turn.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/MainThread.h"

namespace Sdk::Firebase {

template <class T>
class Task : public std::enable_shared_from_this<Task<T>> {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
  using Continuation = std::function<void(const Task&)>;

  bool IsCompleted() const { return _completed; }
  bool IsFaulted() const { return _completed && _faulted; }
  bool IsCompletedSuccessfully() const { return _completed && !_faulted; }
  // The failure's message; empty unless faulted.
  const std::string& Exception() const { return _exception; }
  const Value& Result() const requires(!std::is_void_v<T>) {
    if (!IsCompletedSuccessfully()) throw std::logic_error("Task: no result (" + _exception + ")");
    return _result;
  }

  // Runs `fn` on the main thread when the task completes: at once when it already has and this is
  // the main thread, else in the next frame.
  void ContinueWithOnMainThread(Continuation fn) { Continue(std::move(fn), true); }
  // Runs `fn` on the thread that completes the task; at once when it already has.
  void ContinueWith(Continuation fn) { Continue(std::move(fn), false); }

  // The SDK's side. A task completes once; later calls are ignored.
  void SetResult(Value value = {}) {
    if (_completed) return;
    _result = std::move(value);
    Complete();
  }
  void SetException(std::string message) {
    if (_completed) return;
    _faulted = true;
    _exception = std::move(message);
    Complete();
  }

 private:
  struct Pending {
    Continuation fn;
    bool onMainThread;
  };

  void Continue(Continuation fn, bool onMainThread) {
    if (!fn) return;
    if (_completed)
      Dispatch(fn, onMainThread);
    else
      _continuations.push_back({std::move(fn), onMainThread});
  }
  void Complete() {
    _completed = true;
    for (Pending& p : std::exchange(_continuations, {})) Dispatch(p.fn, p.onMainThread);
  }
  void Dispatch(const Continuation& fn, bool onMainThread) {
    if (onMainThread && !Engine::MainThread::IsMainThread()) {
      // A task that no std::shared_ptr holds could be gone by then; it runs its continuation here.
      if (auto self = this->weak_from_this().lock()) {
        Engine::MainThread::Post([self, fn] { self->Run(fn); });
        return;
      }
    }
    Run(fn);
  }
  // A continuation's exception stays with it, as in a task system: the others still run.
  void Run(const Continuation& fn) const {
    try {
      fn(*this);
    } catch (const std::exception& e) {
      Engine::Log::Exception(e, "Task.ContinueWithOnMainThread");
    } catch (...) {
      Engine::Log::ExceptionText("Unknown exception in Task.ContinueWithOnMainThread");
    }
  }

  bool _completed = false;
  bool _faulted = false;
  std::string _exception;
  Value _result{};
  std::vector<Pending> _continuations;
};

}  // namespace Sdk::Firebase
