// The common part of the SDK stand-ins: one per runtime (a runtime module), reached through
// Current(); the script of what the SDK answers; the calls received, in order; and the answers
// waiting for their frame, run from the module's frame hook.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Runtime.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/DelayedCalls.h"

namespace Sdk {

template <class StandIn, class ScriptType>
class StandInModule : public Engine::RuntimeModule {
 public:
  using Script = ScriptType;

  // The current runtime's stand-in.
  static StandIn& Current() { return Engine::Runtime::Current().Module<StandIn>(); }

  Script& script() { return _script; }
  const std::vector<std::string>& calls() const { return _calls.calls(); }
  const CallLog& callLog() const { return _calls; }

  void ProcessInput() override { _delayed.RunDue(); }

 protected:
  // `name` names the stand-in in the log when an answer's callback throws.
  explicit StandInModule(std::string name) : _delayed(std::move(name)) {}
  // The default script, no calls, no pending answers.
  void ResetModule() {
    _script = {};
    _calls.Clear();
    _delayed.Clear();
  }

  Script _script;
  CallLog _calls;
  DelayedCalls _delayed;
};

}  // namespace Sdk
