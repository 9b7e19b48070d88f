// The mediation SDK's ad objects as their callers see them: the start with its success and
// failure events, the rewarded, interstitial and banner ad objects with their events, and the
// records those events carry. An ad object's events are raised on the main thread in the order
// their handlers were attached; once the object is destroyed (DestroyAd or its destructor, also
// inside one of its own handlers) it raises nothing more. The stand-in's controls are in StandIn.h.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/TypeName.h"
#include "Platform/Engine/Vector.h"

namespace Sdk::Ads {

enum class LevelPlayAdFormat { BANNER, INTERSTITIAL, REWARDED };

struct LevelPlayAdInfo {
  std::string AdUnitId;
  std::string AdUnitName;
  std::string AdSize;
  std::string AdFormat;
  std::string PlacementName;
  std::string AuctionId;
  std::string Country;
  std::string Ab;
  std::string SegmentName;
  std::string AdNetwork;
  std::string InstanceName;
  std::string InstanceId;
  std::optional<double> Revenue;
  std::string Precision;
  std::string EncryptedCPM;
};

struct LevelPlayAdError {
  std::string AdUnitId;
  int ErrorCode = 0;
  std::string ErrorMessage;
};

// What a display failure carries: the ad's info and the error, either of which may be missing.
struct LevelPlayAdDisplayInfoError {
  std::optional<LevelPlayAdInfo> DisplayLevelPlayAdInfo;
  std::optional<LevelPlayAdError> LevelPlayError;
};

struct LevelPlayReward {
  std::string Name;
  int Amount = 0;
};

struct LevelPlayConfiguration {
  bool IsAdQualityEnabled = false;
};

struct LevelPlayInitError {
  int ErrorCode = 0;
  std::string ErrorMessage;
};

class LevelPlay {
 public:
  // Starts the SDK; the answer comes through the two events. No formats: all of them.
  static void Init(std::string_view appKey, std::string_view userId,
                   const std::optional<std::vector<LevelPlayAdFormat>>& formats = std::nullopt);
  static Engine::Event<const LevelPlayConfiguration&>& OnInitSuccess();
  static Engine::Event<const LevelPlayInitError&>& OnInitFailed();
};

using AdInfoEvent = Engine::Event<const std::optional<LevelPlayAdInfo>&>;
using AdErrorEvent = Engine::Event<const std::optional<LevelPlayAdError>&>;
using DisplayFailedEvent = Engine::Event<const std::optional<LevelPlayAdDisplayInfoError>&>;
using RewardedEvent = Engine::Event<const std::optional<LevelPlayAdInfo>&, const LevelPlayReward&>;

namespace Detail {
// The events of one ad object and whether it still lives; answers waiting for their frame hold it.
struct AdState {
  std::string adUnitId;
  std::string format;
  bool alive = true;
  bool loaded = false;
  std::optional<LevelPlayAdInfo> info;
  AdInfoEvent OnAdLoaded;
  AdErrorEvent OnAdLoadFailed;
  AdInfoEvent OnAdDisplayed;
  DisplayFailedEvent OnAdDisplayFailed;
  RewardedEvent OnAdRewarded;
  AdInfoEvent OnAdClicked;
  AdInfoEvent OnAdClosed;
  AdInfoEvent OnAdInfoChanged;
  AdInfoEvent OnAdExpanded;
  AdInfoEvent OnAdCollapsed;
  AdInfoEvent OnAdLeftApplication;
  // Banners: whether a load shows the ad by itself.
  bool displayOnLoad = false;
};
}  // namespace Detail

// A full-screen ad object; shared by the rewarded and interstitial ones.
class LevelPlayFullScreenAd {
 public:
  LevelPlayFullScreenAd(const LevelPlayFullScreenAd&) = delete;
  LevelPlayFullScreenAd& operator=(const LevelPlayFullScreenAd&) = delete;
  virtual ~LevelPlayFullScreenAd();

  AdInfoEvent& OnAdLoaded;
  AdErrorEvent& OnAdLoadFailed;
  AdInfoEvent& OnAdDisplayed;
  DisplayFailedEvent& OnAdDisplayFailed;
  AdInfoEvent& OnAdClicked;
  AdInfoEvent& OnAdClosed;
  AdInfoEvent& OnAdInfoChanged;

  void LoadAd();
  void ShowAd(const std::optional<std::string>& placementName = std::nullopt);
  // Loaded, not shown since, and ready by the script.
  bool IsAdReady() const;
  void DestroyAd();
  const std::string& GetAdUnitId() const { return _state->adUnitId; }

 protected:
  LevelPlayFullScreenAd(std::shared_ptr<Detail::AdState> state);
  std::shared_ptr<Detail::AdState> _state;
};

class LevelPlayRewardedAd final : public LevelPlayFullScreenAd {
 public:
  explicit LevelPlayRewardedAd(std::string_view adUnitId);

  RewardedEvent& OnAdRewarded;

  static bool IsPlacementCapped(std::string_view placementName);
};

class LevelPlayInterstitialAd final : public LevelPlayFullScreenAd {
 public:
  explicit LevelPlayInterstitialAd(std::string_view adUnitId);

  static bool IsPlacementCapped(std::string_view placementName);
};

struct LevelPlayAdSize {
  std::string Description;
  int Width = 0;
  int Height = 0;
  bool IsAdaptive = false;

  // Adaptive to the given width in dp; -1: the screen's width.
  static LevelPlayAdSize CreateAdaptiveAdSize(int width = -1);
  static const LevelPlayAdSize BANNER;
  static const LevelPlayAdSize LARGE;
  static const LevelPlayAdSize MEDIUM_RECTANGLE;
};

// A preset place on the screen, or a custom top-left position in dp.
struct LevelPlayBannerPosition {
  std::string Description;
  std::optional<Engine::Vector2> Position;

  LevelPlayBannerPosition() = default;
  explicit LevelPlayBannerPosition(Engine::Vector2 position) : Description("Custom"), Position(position) {}
  explicit LevelPlayBannerPosition(std::string preset) : Description(std::move(preset)) {}

  static const LevelPlayBannerPosition TopCenter;
  static const LevelPlayBannerPosition Center;
  static const LevelPlayBannerPosition BottomCenter;
};

class ILevelPlayBannerAd {
 public:
  ILevelPlayBannerAd(const ILevelPlayBannerAd&) = delete;
  ILevelPlayBannerAd& operator=(const ILevelPlayBannerAd&) = delete;
  virtual ~ILevelPlayBannerAd() = default;

  AdInfoEvent& OnAdLoaded;
  AdErrorEvent& OnAdLoadFailed;
  AdInfoEvent& OnAdClicked;
  AdInfoEvent& OnAdDisplayed;
  DisplayFailedEvent& OnAdDisplayFailed;
  AdInfoEvent& OnAdExpanded;
  AdInfoEvent& OnAdCollapsed;
  AdInfoEvent& OnAdLeftApplication;

  virtual void LoadAd() = 0;
  virtual void ShowAd() = 0;
  virtual void HideAd() = 0;
  virtual void DestroyAd() = 0;
  virtual void PauseAutoRefresh() = 0;
  virtual void ResumeAutoRefresh() = 0;
  virtual const std::string& GetAdUnitId() const = 0;

 protected:
  explicit ILevelPlayBannerAd(Detail::AdState& state);
};

class LevelPlayBannerAd final : public ILevelPlayBannerAd {
 public:
  LevelPlayBannerAd(std::string_view adUnitId, const LevelPlayAdSize& size, const LevelPlayBannerPosition& position,
                    const std::optional<std::string>& placementName = std::nullopt, bool displayOnLoad = true,
                    bool respectSafeArea = false);
  ~LevelPlayBannerAd() override;

  void LoadAd() override;
  void ShowAd() override;
  void HideAd() override;
  void DestroyAd() override;
  void PauseAutoRefresh() override;
  void ResumeAutoRefresh() override;
  const std::string& GetAdUnitId() const override { return _state->adUnitId; }

 private:
  LevelPlayBannerAd(std::shared_ptr<Detail::AdState> state, const LevelPlayAdSize& size,
                    const LevelPlayBannerPosition& position, const std::optional<std::string>& placementName,
                    bool displayOnLoad, bool respectSafeArea);
  std::shared_ptr<Detail::AdState> _state;
};

}  // namespace Sdk::Ads

ENGINE_ENUM_NAMES(Sdk::Ads::LevelPlayAdFormat, BANNER, INTERSTITIAL, REWARDED)
