// The stand-in behind the Amazon bidding SDK. Each sent request is kept in order; tests find one
// by slot (and by its place among that slot's requests) and answer it, or leave it pending. Without
// a test the script answers every request after its delivery: a win with the scripted response
// (its size that of the request), a failure with an error, or no answer. Every call is recorded in
// order.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Platform/Engine/Json.h"
#include "Platform/Sdk/Aps/Aps.h"
#include "Platform/Sdk/DelayedCalls.h"
#include "Platform/Sdk/StandInModule.h"

namespace Sdk::Aps {

enum class BidOutcome { Win, Error, NoAnswer };

// What the SDK answers; the "aps" section of an SDK scenario file.
struct ApsScript {
  BidOutcome outcome = BidOutcome::Win;
  Delivery delivery;
  AdResponse response;
  AdError error{1, "No bid"};

  static constexpr auto JsonFields() {
    using Engine::Json;
    return std::tuple{Json::Field("outcome", &ApsScript::outcome), Json::Field("delivery", &ApsScript::delivery),
                      Json::Field("response", &ApsScript::response), Json::Field("error", &ApsScript::error)};
  }
};

namespace Detail {
struct RequestState {
  std::string kind;  // "video", "interstitial", "banner"
  int width = 0;
  int height = 0;
  std::string slotId;
  std::map<std::string, std::string> customTargets;
  bool sent = false;
  bool answered = false;
  Engine::Event<const AdResponse&> onSuccess;
  Engine::Event<const AdError&> onFailedWithError;
  Engine::Event<const std::string&> onFailed;
};
}  // namespace Detail

// A sent request as a test sees it. Answering it a second time does nothing.
class SentRequest {
 public:
  explicit SentRequest(std::shared_ptr<Detail::RequestState> state) : _state(std::move(state)) {}

  const std::string& kind() const { return _state->kind; }
  const std::string& slotId() const { return _state->slotId; }
  int width() const { return _state->width; }
  int height() const { return _state->height; }
  const std::map<std::string, std::string>& customTargets() const { return _state->customTargets; }
  bool answered() const { return _state->answered; }

  void Succeed(const AdResponse& response);
  void FailWithError(const AdError& error);
  // The plain failure, for interstitial and banner requests.
  void Fail(const std::string& message);

 private:
  std::shared_ptr<Detail::RequestState> _state;
};

class StandIn final : public StandInModule<StandIn, ApsScript> {
 public:
  // Its calls read "Initialize(\"app\")", "LoadAd(\"banner\", 320, 50, \"slot\", {\"us_privacy\":\"1YNN\"})".
  explicit StandIn(Engine::Runtime&) : StandInModule("Aps") {}

  void Reset();

  // The sent requests in order; the `index`-th one of a slot, or none.
  const std::vector<SentRequest>& requests() const { return _requests; }
  std::optional<SentRequest> Find(const std::string& slotId, std::size_t index = 0) const;
  // The requests of a slot still waiting for their answer.
  std::size_t PendingCount(const std::string& slotId) const;

 private:
  friend class Amazon;
  friend class APSAdRequest;

  std::vector<SentRequest> _requests;
};

}  // namespace Sdk::Aps

ENGINE_ENUM_NAMES(Sdk::Aps::BidOutcome, Win, Error, NoAnswer)
