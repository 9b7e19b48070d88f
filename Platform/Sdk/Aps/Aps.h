// The Amazon bidding SDK as its callers see it: the start with an app id, the video, interstitial
// and banner bid requests (custom targets, success with a response, failure with an error, plain
// failure for the interstitial and banner requests, LoadAd) and the conversion of a won bid into
// the mediation SDK's network data. A request's handlers run on the main thread in the order they
// were attached; a request keeps waiting for its answer after its caller drops it. The stand-in's
// controls are in StandIn.h.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/TypeName.h"

namespace Sdk::Aps {

// The mediation a bid is meant for.
enum class ApsAdNetwork { LEVEL_PLAY = 4 };

struct AdNetworkInfo {
  ApsAdNetwork network = ApsAdNetwork::LEVEL_PLAY;
  explicit AdNetworkInfo(ApsAdNetwork n) : network(n) {}
};

struct AdResponse {
  std::string pricePoint = "standin_price";
  int width = 0;
  int height = 0;
  std::string bidInfo = "standin_bid";

  std::string GetPricePoint() const { return pricePoint; }
  int GetWidth() const { return width; }
  int GetHeight() const { return height; }
  std::string GetBidInfo() const { return bidInfo; }

  static constexpr auto JsonFields() {
    using Engine::Json;
    return std::tuple{Json::Field("pricePoint", &AdResponse::pricePoint), Json::Field("width", &AdResponse::width),
                      Json::Field("height", &AdResponse::height), Json::Field("bidInfo", &AdResponse::bidInfo)};
  }
};

struct AdError {
  int code = 0;
  std::string message;

  int GetCode() const { return code; }
  std::string GetMessage() const { return message; }

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("code", &AdError::code), Engine::Json::Field("message", &AdError::message)};
  }
};

class Amazon {
 public:
  static void Initialize(std::string_view appId);
};

namespace Detail {
struct RequestState;
}

// What every request kind shares.
class APSAdRequest {
 public:
  APSAdRequest(const APSAdRequest&) = delete;
  APSAdRequest& operator=(const APSAdRequest&) = delete;
  virtual ~APSAdRequest() = default;

  Engine::Event<const AdResponse&>& onSuccess;
  Engine::Event<const AdError&>& onFailedWithError;

  void PutCustomTarget(std::string_view key, std::string_view value);
  // Sends the request; the answer comes through the events.
  void LoadAd();

 protected:
  APSAdRequest(std::string kind, int width, int height, std::string_view slotId, const AdNetworkInfo& network);
  std::shared_ptr<Detail::RequestState> _state;

 private:
  explicit APSAdRequest(std::shared_ptr<Detail::RequestState> state);
};

class APSVideoAdRequest final : public APSAdRequest {
 public:
  APSVideoAdRequest(int width, int height, std::string_view slotId, const AdNetworkInfo& network)
      : APSAdRequest("video", width, height, slotId, network) {}
};

class APSInterstitialAdRequest final : public APSAdRequest {
 public:
  APSInterstitialAdRequest(std::string_view slotId, const AdNetworkInfo& network);
  Engine::Event<const std::string&>& onFailed;
};

class APSBannerAdRequest final : public APSAdRequest {
 public:
  APSBannerAdRequest(int width, int height, std::string_view slotId, const AdNetworkInfo& network);
  Engine::Event<const std::string&>& onFailed;
};

// A won bid as the mediation SDK's network data (a JSON text), and the key it goes under.
class APSMediationUtils {
 public:
  static constexpr std::string_view APS_IRON_SOURCE_NETWORK_KEY = "APS";

  static std::string GetRewardedNetworkData(std::string_view slotId, const AdResponse& response);
  static std::string GetInterstitialNetworkData(std::string_view slotId, const AdResponse& response);
  static std::string GetBannerNetworkData(std::string_view slotId, const AdResponse& response);
};

}  // namespace Sdk::Aps

ENGINE_ENUM_NAMES(Sdk::Aps::ApsAdNetwork, LEVEL_PLAY)
