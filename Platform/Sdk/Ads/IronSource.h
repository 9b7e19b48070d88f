// The ad mediation SDK's agent as its callers see it: the user id, consent, metadata pairs, user
// segment and switches set before the start, pause and resume, the test suite, bid network data
// handed over by other SDKs, and the adaptive banner height. The agent is a stand-in itself (one
// per runtime, as the SDK keeps one) and records every call in order; the heights it reports come
// from the mediation stand-in's script (StandIn.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Sdk/CallLog.h"

namespace Sdk::Ads {

struct IronSourceSegment {
  TextMap customs;
  std::optional<int> age = std::nullopt;
  std::optional<std::string> gender = std::nullopt;
};

// One impression as the SDK reports it; the revenue and the conversion value may be missing.
struct IronSourceImpressionData {
  std::string auctionId;
  std::string adUnit;  // the format's name
  std::string adFormat;
  std::string mediationAdUnitName;
  std::string mediationAdUnitId;
  std::string country;
  std::string ab;
  std::string segmentName;
  std::string placement;
  std::string adNetwork;
  std::string instanceName;
  std::string instanceId;
  std::optional<double> revenue;
  std::string precision;
  std::string encryptedCPM;
  std::optional<int> conversionValue;
  std::string creativeId;
};

class IronSourceAgent final : public Engine::RuntimeModule {
 public:
  explicit IronSourceAgent(Engine::Runtime&) {}

  void setUserId(std::string_view userId);
  void setConsent(bool consent);
  void setSegment(const IronSourceSegment& segment);
  void setMetaData(std::string_view key, std::string_view value);
  void setAdaptersDebug(bool enabled);
  void shouldTrackNetworkState(bool track);
  void setManualLoadRewardedVideo(bool manual);
  void onApplicationPause(bool paused);
  void launchTestSuite();
  // Bid data of another SDK for the next auction, under that SDK's network key.
  void setNetworkData(std::string_view networkKey, std::string_view data);
  // The adaptive banner height (dp) for a width (dp); 0 or less when the SDK has none. Not recorded.
  float getMaximalAdaptiveHeight(float width) const;
  float getDeviceScreenWidth() const;

  // ---- the stand-in's controls ----
  // "setSegment({\"customs\":{\"deviceRAM\":\"3072\"}})", "setMetaData(\"do_not_sell\", \"false\")".
  const std::vector<std::string>& calls() const { return _calls.calls(); }
  const CallLog& callLog() const { return _calls; }
  void Reset() { _calls.Clear(); }

 private:
  CallLog _calls;
};

class IronSource {
 public:
  // The version of the engine plug-in that wraps the SDK.
  static constexpr std::string_view kPluginVersion = "8.4.0";

  // The current runtime's agent.
  static IronSourceAgent& Agent();
};

class IronSourceEvents {
 public:
  // Raised once per impression (on the main thread); an absent impression carries nothing.
  static Engine::Event<const std::optional<IronSourceImpressionData>&>& onImpressionDataReadyEvent();
};

}  // namespace Sdk::Ads
