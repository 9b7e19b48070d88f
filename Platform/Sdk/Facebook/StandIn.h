// The stand-in behind the Facebook SDK: an Init answers after the scripted delivery, with the
// scripted outcome (initialised by default), and every call is recorded in order.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/DelayedCalls.h"
#include "Platform/Sdk/Facebook/FB.h"

namespace Sdk::Facebook {

class StandIn final : public Engine::RuntimeModule {
 public:
  // What the SDK answers; the "facebook" section of an SDK scenario file.
  struct Script {
    bool initializes = true;
    Delivery init;

    static constexpr auto JsonFields() {
      return std::tuple{Engine::Json::Field("initializes", &Script::initializes),
                        Engine::Json::Field("init", &Script::init)};
    }
  };

  explicit StandIn(Engine::Runtime&) {}
  static StandIn& Current();

  Script& script() { return _script; }
  // "Init()", "Init({\"appId\":\"1\",...})", "ActivateApp()".
  const std::vector<std::string>& calls() const { return _calls.calls(); }
  void Reset();

  void ProcessInput() override { _delayed.RunDue(); }

 private:
  friend class FB;

  void AnswerInit(InitDelegate onInitComplete);

  Script _script;
  CallLog _calls;
  bool _initialized = false;
  DelayedCalls _delayed{"Facebook"};
};

}  // namespace Sdk::Facebook
