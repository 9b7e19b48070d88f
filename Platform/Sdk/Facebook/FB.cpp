/*
 * Init and ActivateApp record themselves with the current StandIn before doing anything else,
 * while IsInitialized only reads its flag. Both Init forms end in StandIn::AnswerInit, which
 * schedules the answer, so callers wait for the completion callback and then ask IsInitialized for
 * the outcome.
 */
#include "Platform/Sdk/Facebook/FB.h"

#include <stdexcept>

#include "Platform/Sdk/Facebook/StandIn.h"

namespace Sdk::Facebook {

namespace {

Engine::JsonValue ToJson(const InitParams& p) {
  // An absent optional becomes JSON null instead of being left out, so the record has the same
  // keys whatever the caller set.
  auto orNull = [](const std::optional<std::string>& s) {
    return s ? Engine::JsonValue(*s) : Engine::JsonValue(nullptr);
  };
  Engine::JsonValue j = Engine::JsonValue::object();
  j["appId"] = p.appId;
  j["clientToken"] = orNull(p.clientToken);
  j["cookie"] = p.cookie;
  j["logging"] = p.logging;
  j["status"] = p.status;
  j["xfbml"] = p.xfbml;
  j["frictionlessRequests"] = p.frictionlessRequests;
  j["authResponse"] = orNull(p.authResponse);
  j["javascriptSDKLocale"] = p.javascriptSDKLocale;
  return j;
}

}  // namespace

bool FB::IsInitialized() { return StandIn::Current()._initialized; }

void FB::Init(InitDelegate onInitComplete) {
  StandIn& sdk = StandIn::Current();
  sdk._calls.Record("Init");
  sdk.AnswerInit(std::move(onInitComplete));
}

void FB::Init(const InitParams& params, HideDelegate onHide, InitDelegate onInitComplete) {
  StandIn& sdk = StandIn::Current();
  sdk._calls.Record("Init", ToJson(params), static_cast<bool>(onHide));
  sdk.AnswerInit(std::move(onInitComplete));
}

void FB::ActivateApp() {
  StandIn& sdk = StandIn::Current();
  sdk._calls.Record("ActivateApp");
  // Checked after recording, so a refused activation still shows among the calls.
  if (!sdk._initialized) throw std::logic_error("FB.ActivateApp: the SDK is not initialised");
}

}  // namespace Sdk::Facebook
