// The SDK's asynchronous answer: a task that completes, successfully with a result or faulted with
// a message, on the main thread. Callers poll it each frame or attach continuations.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Platform/Engine/Log.h"

namespace Sdk::Firebase {

template <class T>
class Task {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
  using Continuation = std::function<void(const Task&)>;

  bool IsCompleted() const { return _completed; }
  bool IsFaulted() const { return _completed && _faulted; }
  bool IsCompletedSuccessfully() const { return _completed && !_faulted; }
  // The failure's message; empty unless faulted.
  const std::string& Exception() const { return _exception; }
  const Value& Result() const
    requires(!std::is_void_v<T>)
  {
    if (!IsCompletedSuccessfully()) throw std::logic_error("Task: no result (" + _exception + ")");
    return _result;
  }

  // Runs `fn` when the task completes; at once when it already has.
  void ContinueWithOnMainThread(Continuation fn) {
    if (!fn) return;
    if (_completed)
      Run(fn);
    else
      _continuations.push_back(std::move(fn));
  }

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
  void Complete() {
    _completed = true;
    for (Continuation& fn : std::exchange(_continuations, {})) Run(fn);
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
  std::vector<Continuation> _continuations;
};

}  // namespace Sdk::Firebase
