// The stand-in behind the Facebook SDK: an Init answers after the scripted delivery, with the
// scripted outcome (initialised by default), and every call is recorded in order.
#pragma once

#include <tuple>

#include "Platform/Engine/Json.h"
#include "Platform/Sdk/DelayedCalls.h"
#include "Platform/Sdk/Facebook/FB.h"
#include "Platform/Sdk/StandInModule.h"

namespace Sdk::Facebook {

// What the SDK answers; the "facebook" section of an SDK scenario file.
struct FacebookScript {
  bool initializes = true;
  Delivery init;

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("initializes", &FacebookScript::initializes),
                      Engine::Json::Field("init", &FacebookScript::init)};
  }
};

class StandIn final : public StandInModule<StandIn, FacebookScript> {
 public:
  // Its calls read "Init()", "Init({\"appId\":\"1\",...}, false)" (false: no hide handler), "ActivateApp()".
  explicit StandIn(Engine::Runtime&) : StandInModule("Facebook") {}

  void Reset();

 private:
  friend class FB;

  void AnswerInit(InitDelegate onInitComplete);

  bool _initialized = false;
};

}  // namespace Sdk::Facebook
