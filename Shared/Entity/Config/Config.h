// The app configuration: the per-build constants (SDK keys, ad unit ids, legal pages, a few tuning
// values) read once at start-up. Text properties are null when the resource lacks their key.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Shared::Entity::Config {

// Gives read-only access to the build's settings through an abstract interface, with one class
// behind it that holds the values. Data enters as a JSON object through FromJson, rests in
// optional text fields, and leaves through const getters: text as a reference to the stored
// optional, numbers by value. Members pairs JSON keys with pointers to those fields, which works
// because every stored value has the same optional text type, even one that is read as a number.
// The mutable fields at the end exist for getters that are const yet have to remember something
// between calls.
class IConfig {
 public:
  // Virtual, so that deleting an implementation through an IConfig pointer also destroys its
  // strings.
  virtual ~IConfig() = default;
  // The text getters return a reference into the configuration object, so a caller that keeps the
  // reference must keep the object alive too. Check the optional before dereferencing it: a key
  // present with empty text gives a set optional holding "", which is not the same as null.
  virtual const std::optional<std::string>& BundleId() const = 0;
  virtual const std::optional<std::string>& PrivacyUrl() const = 0;
  virtual const std::optional<std::string>& TermOfUseUrl() const = 0;
  virtual const std::optional<std::string>& StoreUrl() const = 0;
  virtual const std::optional<std::string>& AppStoreId() const = 0;
  virtual const std::optional<std::string>& IronSourceAppKey() const = 0;
  virtual const std::optional<std::string>& IronSourceBannerId() const = 0;
  virtual const std::optional<std::string>& IronSourceInterstitialId() const = 0;
  virtual const std::optional<std::string>& IronSourceRewardedId() const = 0;
  virtual const std::optional<std::string>& IronSourceMrecId() const = 0;
  virtual const std::optional<std::string>& AdmobAppId() const = 0;
  // A plain float cannot say that the setting is missing, unlike the text getters, so a caller
  // cannot tell a configured number from a fallback.
  virtual float InterstitialFakeLoadingTime() const = 0;
  virtual const std::optional<std::string>& TopOnAppKey() const = 0;
  virtual const std::optional<std::string>& TopOnAppId() const = 0;
  virtual const std::optional<std::string>& TopOnRewardedId() const = 0;
  virtual const std::optional<std::string>& TopOnInterstitialId() const = 0;
  virtual const std::optional<std::string>& TopOnBannerId() const = 0;
  virtual const std::optional<std::string>& ApsAppId() const = 0;
  virtual const std::optional<std::string>& ApsBanner_728x90() const = 0;
  virtual const std::optional<std::string>& ApsBanner_320x50() const = 0;
  virtual const std::optional<std::string>& ApsInterstitialVideo() const = 0;
  virtual const std::optional<std::string>& ApsInterstitialImage() const = 0;
  virtual const std::optional<std::string>& ApsRewardedVideo() const = 0;
  virtual const std::optional<std::string>& ApsMrec() const = 0;
  virtual const std::optional<std::string>& AdvertyApiKey() const = 0;
  virtual const std::optional<std::string>& Adverty5ApiKey() const = 0;
  virtual const std::optional<std::string>& DevtodevAppKey() const = 0;
  virtual const std::optional<std::string>& AdjustAppToken() const = 0;
  virtual const std::optional<std::string>& AdjustRevenueEventToken() const = 0;
  virtual const std::optional<std::string>& OdeeoApiKey() const = 0;
  virtual const std::optional<std::string>& OdeeoAppKey() const = 0;
  virtual const std::optional<std::string>& OdeeoIconId() const = 0;
  virtual const std::optional<std::string>& OdeeoRewardedIconId() const = 0;
  virtual const std::optional<std::string>& AudiomobId() const = 0;
  virtual const std::optional<std::string>& GadsmeId() const = 0;
  virtual const std::optional<std::string>& FacebookId() const = 0;
  virtual const std::optional<std::string>& FacebookClientToken() const = 0;
  virtual const std::optional<std::string>& FacebookRewardedId() const = 0;
  virtual const std::optional<std::string>& FacebookInterstitialId() const = 0;
  virtual const std::optional<std::string>& FacebookBannerId() const = 0;
  virtual const std::optional<std::string>& AppmetricaId() const = 0;
  virtual int LoadingTaskTimeout() const = 0;
  virtual int TargetFrameRate() const = 0;
  // Handed over as one piece of text, despite the plural name; a caller that wants separate names
  // has to split it.
  virtual const std::optional<std::string>& TrackingEventStaticPropertyNames() const = 0;
  virtual const std::optional<std::string>& AppsFlyerDevKey() const = 0;
  virtual int FixedDpi() const = 0;
};

// The once_flag and the atomic member make this class neither copyable nor movable, so it is
// passed around by shared_ptr, as FromJson returns it. A new text setting needs a field, a getter
// here and in IConfig, and an entry in Members, since the table that carries the keys is separate
// from the fields.
class Config final : public IConfig {
 public:
  static constexpr std::string_view kFullName = "Shared.Entity.Config.Config";

  // JSON key of every stored member, in slot order.
  static const std::vector<std::pair<std::string_view, std::optional<std::string> Config::*>>& Members();

  // The inline getters take no lock and copy nothing. That holds up across threads only while no
  // one writes the text fields after the object has been shared, so a setter or a reload in place
  // would break it; build a new Config instead.
  const std::optional<std::string>& BundleId() const override { return _bundleId; }
  const std::optional<std::string>& PrivacyUrl() const override { return _privacyUrl; }
  const std::optional<std::string>& TermOfUseUrl() const override { return _termOfUseUrl; }
  const std::optional<std::string>& StoreUrl() const override { return _storeUrl; }
  const std::optional<std::string>& AppStoreId() const override { return _appStoreId; }
  const std::optional<std::string>& IronSourceAppKey() const override { return _ironSourceAppKey; }
  const std::optional<std::string>& IronSourceBannerId() const override { return _ironSourceBannerId; }
  const std::optional<std::string>& IronSourceInterstitialId() const override { return _ironSourceInterstitialId; }
  const std::optional<std::string>& IronSourceRewardedId() const override { return _ironSourceRewardedId; }
  const std::optional<std::string>& IronSourceMrecId() const override { return _ironSourceMrecId; }
  const std::optional<std::string>& AdmobAppId() const override { return _admobAppId; }
  // Not a simple field return like its neighbours: the stored value is text, and the number is
  // kept in a mutable field that this const getter fills under the once_flag.
  float InterstitialFakeLoadingTime() const override;
  const std::optional<std::string>& TopOnAppKey() const override { return _topOnAppKey; }
  const std::optional<std::string>& TopOnAppId() const override { return _topOnAppId; }
  const std::optional<std::string>& TopOnRewardedId() const override { return _topOnRewardedId; }
  const std::optional<std::string>& TopOnInterstitialId() const override { return _topOnInterstitialId; }
  const std::optional<std::string>& TopOnBannerId() const override { return _topOnBannerId; }
  const std::optional<std::string>& ApsAppId() const override { return _apsAppId; }
  const std::optional<std::string>& ApsBanner_728x90() const override { return _apsBanner_728x90; }
  const std::optional<std::string>& ApsBanner_320x50() const override { return _apsBanner_320x50; }
  const std::optional<std::string>& ApsInterstitialVideo() const override { return _apsInterstitialVideo; }
  const std::optional<std::string>& ApsInterstitialImage() const override { return _apsInterstitialImage; }
  const std::optional<std::string>& ApsRewardedVideo() const override { return _apsRewardedVideo; }
  const std::optional<std::string>& ApsMrec() const override { return _apsMrec; }
  const std::optional<std::string>& AdvertyApiKey() const override { return _advertyApiKey; }
  // Separate from AdvertyApiKey, with its own field; neither getter falls back to the other when
  // its value is null.
  const std::optional<std::string>& Adverty5ApiKey() const override { return _adverty5ApiKey; }
  const std::optional<std::string>& DevtodevAppKey() const override { return _devtodevAppKey; }
  const std::optional<std::string>& AdjustAppToken() const override { return _adjustAppToken; }
  const std::optional<std::string>& AdjustRevenueEventToken() const override { return _adjustRevenueEventToken; }
  const std::optional<std::string>& OdeeoApiKey() const override { return _odeeoApiKey; }
  const std::optional<std::string>& OdeeoAppKey() const override { return _odeeoAppKey; }
  const std::optional<std::string>& OdeeoIconId() const override { return _odeeoIconId; }
  const std::optional<std::string>& OdeeoRewardedIconId() const override { return _odeeoRewardedIconId; }
  const std::optional<std::string>& AudiomobId() const override { return _audiomobId; }
  const std::optional<std::string>& GadsmeId() const override { return _gadsmeId; }
  const std::optional<std::string>& FacebookId() const override { return _facebookId; }
  const std::optional<std::string>& FacebookClientToken() const override { return _facebookClientToken; }
  const std::optional<std::string>& FacebookRewardedId() const override { return _facebookRewardedId; }
  const std::optional<std::string>& FacebookInterstitialId() const override { return _facebookInterstitialId; }
  const std::optional<std::string>& FacebookBannerId() const override { return _facebookBannerId; }
  const std::optional<std::string>& AppmetricaId() const override { return _appmetricaId; }
  // No text field in this class backs this getter or TargetFrameRate, so neither can have an entry
  // in Members, whose entries point at optional text fields.
  int LoadingTaskTimeout() const override;
  int TargetFrameRate() const override;
  const std::optional<std::string>& TrackingEventStaticPropertyNames() const override { return _trackingEventStaticPropertyNames; }
  const std::optional<std::string>& AppsFlyerDevKey() const override { return _appsFlyerDevKey; }
  // Backed by text in _fixedDpi. No parsed copy is kept beside it, in contrast to the interstitial
  // loading time.
  int FixedDpi() const override;

  // Reads the members from a JSON object of key -> text (a value that is not text is taken as its
  // JSON text); absent keys stay null, unknown ones are ignored.
  static std::shared_ptr<Config> FromJson(const nlohmann::ordered_json& values);
  // The JSON text of the object (holds keys: not for the log).
  std::string ToString() const;

 private:
  // Each text field starts as null, which is what a getter returns when nothing was stored for its
  // key. Giving one a default here would hide a missing key from callers that test for null.
  std::optional<std::string> _bundleId;
  std::optional<std::string> _privacyUrl;
  std::optional<std::string> _termOfUseUrl;
  std::optional<std::string> _storeUrl;
  std::optional<std::string> _appStoreId;
  std::optional<std::string> _ironSourceAppKey;
  std::optional<std::string> _ironSourceBannerId;
  std::optional<std::string> _ironSourceInterstitialId;
  std::optional<std::string> _ironSourceRewardedId;
  std::optional<std::string> _ironSourceMrecId;
  std::optional<std::string> _admobAppId;
  // Kept as text, not as a float, so that Members can point at it like the other fields. The
  // number that callers get lives in _interstitialFakeLoadingTimeFloatValue; changing this text
  // after the first read would not change that number.
  std::optional<std::string> _interstitialFakeLoadingTime;
  std::optional<std::string> _topOnAppKey;
  std::optional<std::string> _topOnAppId;
  std::optional<std::string> _topOnRewardedId;
  std::optional<std::string> _topOnInterstitialId;
  std::optional<std::string> _topOnBannerId;
  std::optional<std::string> _apsAppId;
  std::optional<std::string> _apsBanner_728x90;
  std::optional<std::string> _apsBanner_320x50;
  std::optional<std::string> _apsInterstitialVideo;
  std::optional<std::string> _apsInterstitialImage;
  std::optional<std::string> _apsRewardedVideo;
  std::optional<std::string> _apsMrec;
  std::optional<std::string> _advertyApiKey;
  std::optional<std::string> _adverty5ApiKey;
  std::optional<std::string> _devtodevAppKey;
  std::optional<std::string> _adjustAppToken;
  std::optional<std::string> _adjustRevenueEventToken;
  std::optional<std::string> _odeeoApiKey;
  std::optional<std::string> _odeeoAppKey;
  std::optional<std::string> _odeeoIconId;
  std::optional<std::string> _odeeoRewardedIconId;
  std::optional<std::string> _audiomobId;
  std::optional<std::string> _gadsmeId;
  std::optional<std::string> _facebookId;
  std::optional<std::string> _facebookClientToken;
  std::optional<std::string> _facebookRewardedId;
  std::optional<std::string> _facebookInterstitialId;
  std::optional<std::string> _facebookBannerId;
  std::optional<std::string> _appmetricaId;
  std::optional<std::string> _trackingEventStaticPropertyNames;
  std::optional<std::string> _appsFlyerDevKey;
  // Text for the same reason as the loading time: a field of type int could not be listed in
  // Members. Null here means that no value was given, which an int could not express without
  // reserving a number.
  std::optional<std::string> _fixedDpi;
  // Parsed once, on the first read; the configuration is read-only afterwards, from any thread.
  mutable std::once_flag _fakeLoadingTimeOnce;
  // Holds 1.5 until a parse stores something else. It is a plain float, so a reader must first
  // pass through std::call_once on the flag above; that call is what makes the write visible to
  // other threads, and reading the field directly would be a data race.
  mutable float _interstitialFakeLoadingTimeFloatValue = 1.5f;
  // Belongs to the object, so a second Config starts again at false. It is atomic because const
  // getters may run on several threads at once; an exchange(true) returns false to exactly one of
  // them, while a separate load and store could let two through.
  mutable std::atomic<bool> _reportedBadFixedDpi{false};
};

}  // namespace Shared::Entity::Config
