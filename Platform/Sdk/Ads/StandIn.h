// The stand-in behind the mediation SDK. Its script says, per ad unit id, how a load answers
// (loaded with an info and revenue, loaded without info, failed with a code and message, or no
// answer), whether a loaded ad reports ready, and how a show plays out: displayed, rewarded and
// closed after their frame offsets, or a display failure. Placements listed as capped are capped.
// A displayed ad reports its impression once on the impression-data event. The start answers
// success or failure after its delivery. Every call is recorded in order. By default the start
// succeeds on the next frame, every unit fills on the next frame with no revenue, and a show is
// displayed after one frame, rewarded after one and closed after two.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Json.h"
#include "Platform/Sdk/Ads/IronSource.h"
#include "Platform/Sdk/Ads/LevelPlay.h"
#include "Platform/Sdk/DelayedCalls.h"
#include "Platform/Sdk/StandInModule.h"

namespace Sdk::Ads {

enum class LoadOutcome { Loaded, LoadedWithoutInfo, Failed, NoAnswer };
enum class ShowOutcome { Completed, DisplayFailed };

struct InitAnswer : Delivery {
  // None: success.
  std::optional<int> errorCode;
  std::string errorMessage = "init failed";

  static constexpr auto JsonFields() {
    using Engine::Json;
    return std::tuple_cat(Delivery::JsonFields(), std::tuple{Json::Field("errorCode", &InitAnswer::errorCode),
                                                             Json::Field("errorMessage", &InitAnswer::errorMessage)});
  }
};

struct LoadAnswer : Delivery {
  LoadOutcome outcome = LoadOutcome::Loaded;
  std::optional<double> revenue;
  std::string adNetwork = "standin";
  int errorCode = 509;
  std::string errorMessage = "No fill";

  static constexpr auto JsonFields() {
    using Engine::Json;
    return std::tuple_cat(
        Delivery::JsonFields(),
        std::tuple{Json::Field("outcome", &LoadAnswer::outcome), Json::Field("revenue", &LoadAnswer::revenue),
                   Json::Field("adNetwork", &LoadAnswer::adNetwork), Json::Field("errorCode", &LoadAnswer::errorCode),
                   Json::Field("errorMessage", &LoadAnswer::errorMessage)});
  }
};

// Frame offsets from the show call; a negative offset leaves that callback out.
struct ShowAnswer {
  ShowOutcome outcome = ShowOutcome::Completed;
  int displayedFrames = 1;
  int rewardedFrames = 1;
  int closedFrames = 2;
  int errorCode = 510;
  std::string errorMessage = "Show failed";

  static constexpr auto JsonFields() {
    using Engine::Json;
    return std::tuple{Json::Field("outcome", &ShowAnswer::outcome),
                      Json::Field("displayedFrames", &ShowAnswer::displayedFrames),
                      Json::Field("rewardedFrames", &ShowAnswer::rewardedFrames),
                      Json::Field("closedFrames", &ShowAnswer::closedFrames),
                      Json::Field("errorCode", &ShowAnswer::errorCode),
                      Json::Field("errorMessage", &ShowAnswer::errorMessage)};
  }
};

struct AdUnitScript {
  std::string adUnitId;
  LoadAnswer load;
  bool ready = true;
  ShowAnswer show;

  static constexpr auto JsonFields() {
    using Engine::Json;
    return std::tuple{Json::Field("adUnitId", &AdUnitScript::adUnitId), Json::Field("load", &AdUnitScript::load),
                      Json::Field("ready", &AdUnitScript::ready), Json::Field("show", &AdUnitScript::show)};
  }
};

// What the SDK answers; the "levelplay" section of an SDK scenario file.
struct LevelPlayScript {
  InitAnswer init;
  // Units without an entry answer as the default entry.
  std::vector<AdUnitScript> units;
  std::vector<std::string> cappedPlacements;
  float maximalAdaptiveHeight = 50;
  float deviceScreenWidth = 360;

  static constexpr auto JsonFields() {
    using Engine::Json;
    return std::tuple{Json::Field("init", &LevelPlayScript::init), Json::Field("units", &LevelPlayScript::units),
                      Json::Field("cappedPlacements", &LevelPlayScript::cappedPlacements),
                      Json::Field("maximalAdaptiveHeight", &LevelPlayScript::maximalAdaptiveHeight),
                      Json::Field("deviceScreenWidth", &LevelPlayScript::deviceScreenWidth)};
  }
};

class StandIn final : public StandInModule<StandIn, LevelPlayScript> {
 public:
  // Its calls read "Init(\"key\", \"user\", null)", "LevelPlayRewardedAd(\"unit\")",
  // "LoadAd(\"unit\")", "ShowAd(\"unit\", \"placement\")", "DestroyAd(\"unit\")",
  // "LevelPlayBannerAd(\"unit\", \"ADAPTIVE\", \"BottomCenter\", null, true, false)", "HideAd(\"unit\")", ...
  explicit StandIn(Engine::Runtime&) : StandInModule("LevelPlay") {}

  // The script, no calls, no pending answers, the agent's calls cleared; handlers stay attached.
  void Reset();

  // The script entry of a unit (a default one when it has none).
  AdUnitScript UnitScript(const std::string& adUnitId) const;
  // The info a loaded ad of the unit carries.
  LevelPlayAdInfo InfoFor(const Detail::AdState& ad, const AdUnitScript& unit) const;

  // ---- callbacks a test raises directly on every live ad object of a unit ----
  void RaiseClicked(const std::string& adUnitId);
  // A load failure, with the error the SDK hands over (none: the SDK gave no error object).
  void RaiseLoadFailed(const std::string& adUnitId, const std::optional<LevelPlayAdError>& error);
  void RaiseInfoChanged(const std::string& adUnitId, const LevelPlayAdInfo& info);
  void RaiseClosed(const std::string& adUnitId);
  void RaiseRewarded(const std::string& adUnitId);
  void RaiseImpression(const std::optional<IronSourceImpressionData>& impression);

 private:
  friend class LevelPlay;
  friend class LevelPlayFullScreenAd;
  friend class LevelPlayRewardedAd;
  friend class LevelPlayInterstitialAd;
  friend class LevelPlayBannerAd;
  friend class IronSourceAgent;
  friend class IronSourceEvents;

  std::shared_ptr<Detail::AdState> NewAd(std::string_view adUnitId, std::string format);
  void Load(const std::shared_ptr<Detail::AdState>& ad);
  void Show(const std::shared_ptr<Detail::AdState>& ad, const std::optional<std::string>& placement);
  // Runs `fn` on the ad after `frames`, unless the ad is gone by then.
  template <class F>
  void OnAd(const std::shared_ptr<Detail::AdState>& ad, Delivery when, F fn) {
    _delayed.After(when, [ad, fn = std::move(fn)] {
      if (ad->alive) fn(*ad);
    });
  }
  void Displayed(Detail::AdState& ad, const std::optional<std::string>& placement);
  template <class F>
  void ForEachLive(const std::string& adUnitId, F fn);

  std::vector<std::weak_ptr<Detail::AdState>> _ads;
  Engine::Event<const LevelPlayConfiguration&> _onInitSuccess;
  Engine::Event<const LevelPlayInitError&> _onInitFailed;
  Engine::Event<const std::optional<IronSourceImpressionData>&> _onImpression;
};

}  // namespace Sdk::Ads

ENGINE_ENUM_NAMES(Sdk::Ads::LoadOutcome, Loaded, LoadedWithoutInfo, Failed, NoAnswer)
ENGINE_ENUM_NAMES(Sdk::Ads::ShowOutcome, Completed, DisplayFailed)
