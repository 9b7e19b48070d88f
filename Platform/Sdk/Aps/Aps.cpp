#include "Platform/Sdk/Aps/Aps.h"

#include "Platform/Sdk/Aps/StandIn.h"

namespace Sdk::Aps {

void Amazon::Initialize(std::string_view appId) { StandIn::Current()._calls.Record("Initialize", appId); }

namespace {
std::shared_ptr<Detail::RequestState> NewRequest(std::string kind, int width, int height, std::string_view slotId) {
  auto state = std::make_shared<Detail::RequestState>();
  state->kind = std::move(kind);
  state->width = width;
  state->height = height;
  state->slotId = slotId;
  return state;
}
}  // namespace

APSAdRequest::APSAdRequest(std::string kind, int width, int height, std::string_view slotId, const AdNetworkInfo&)
    : APSAdRequest(NewRequest(std::move(kind), width, height, slotId)) {}

// The events are bound to the state before the state is stored, as members start in their order.
APSAdRequest::APSAdRequest(std::shared_ptr<Detail::RequestState> state)
    : onSuccess(state->onSuccess), onFailedWithError(state->onFailedWithError), _state(std::move(state)) {}

void APSAdRequest::PutCustomTarget(std::string_view key, std::string_view value) {
  // A repeated key replaces the earlier value.
  _state->customTargets[std::string(key)] = std::string(value);
}

void APSAdRequest::LoadAd() {
  StandIn& sdk = StandIn::Current();
  Engine::JsonValue targets = Engine::JsonValue::object();
  // The map is sorted, so the recorded targets come in key order whatever order they were put in.
  for (const auto& [k, v] : _state->customTargets) targets[k] = v;
  sdk._calls.Record("LoadAd", _state->kind, _state->width, _state->height, _state->slotId, targets);
  // One request object is sent once; later LoadAd calls are recorded and have no other effect.
  if (_state->sent) return;
  _state->sent = true;
  SentRequest request(_state);
  // Listed before any answer is queued, so a request scripted as NoAnswer can still be found and
  // answered by hand.
  sdk._requests.push_back(request);
  const ApsScript script = sdk._script;
  if (script.outcome == BidOutcome::NoAnswer) return;
  // The lambda owns copies of the script and the request: later script changes do not alter this
  // answer, and the shared state outlives the caller's handle. It is mutable because answering is
  // a non-const call on the captured request.
  sdk._delayed.After(script.delivery, [request, script, width = _state->width, height = _state->height]() mutable {
    if (script.outcome == BidOutcome::Error) {
      request.FailWithError(script.error);
      return;
    }
    // The request's size replaces the scripted one: a 320 by 50 banner is answered with 320 and
    // 50, an interstitial with 0 and 0.
    AdResponse response = script.response;
    response.width = width;
    response.height = height;
    request.Succeed(response);
  });
}

APSInterstitialAdRequest::APSInterstitialAdRequest(std::string_view slotId, const AdNetworkInfo& network)
    : APSAdRequest("interstitial", 0, 0, slotId, network), onFailed(_state->onFailed) {}

APSBannerAdRequest::APSBannerAdRequest(int width, int height, std::string_view slotId, const AdNetworkInfo& network)
    : APSAdRequest("banner", width, height, slotId, network), onFailed(_state->onFailed) {}

namespace {
// The format becomes the single outer key and the slot id goes under "uuid", as in
// {"banner":{"uuid":"slot","pricePoint":...}}.
std::string NetworkData(std::string_view format, std::string_view slotId, const AdResponse& response) {
  Engine::JsonValue bid = {{"uuid", slotId},
                           {"pricePoint", response.pricePoint},
                           {"width", response.width},
                           {"height", response.height},
                           {"bidInfo", response.bidInfo}};
  return Engine::Json::Dump({{std::string(format), bid}});
}
}  // namespace

std::string APSMediationUtils::GetRewardedNetworkData(std::string_view slotId, const AdResponse& response) {
  return NetworkData("rewarded", slotId, response);
}

std::string APSMediationUtils::GetInterstitialNetworkData(std::string_view slotId, const AdResponse& response) {
  return NetworkData("interstitial", slotId, response);
}

std::string APSMediationUtils::GetBannerNetworkData(std::string_view slotId, const AdResponse& response) {
  return NetworkData("banner", slotId, response);
}

}  // namespace Sdk::Aps
