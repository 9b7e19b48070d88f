// The Android side as the game reaches it through the Java bridge, in place of the Java objects:
// typed calls for what the app reads and writes (the default shared preferences, facts of the
// current activity, the app's own Java classes) and generic static calls for the ad partners'
// SDKs and plug-ins. The stand-in records every call that reaches Java, in order, answers from
// scripted facts and results, and throws a BridgeError wherever a test tells it to, as a failing
// Java call does. Main thread only, as the bridge is.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Platform/Engine/Runtime.h"
#include "Platform/Sdk/DelayedCalls.h"

namespace Sdk::Android {

class JsonObject;

// A value crossing the bridge: nothing (void or null), boolean, int, long, double, text, or an
// org.json.JSONObject.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, double, std::string, JsonObject>;

// org.json.JSONObject, filled one put at a time; each put is a Java call and may fail.
class JsonObject {
 public:
  void put(std::string_view key, const JavaValue& value);
  const nlohmann::ordered_json& json() const { return _json; }
  bool operator==(const JsonObject&) const = default;

 private:
  nlohmann::ordered_json _json = nlohmann::ordered_json::object();
};

struct BridgeCall {
  std::string className;
  std::string method;  // or the static field read
  std::vector<JavaValue> arguments;
  bool operator==(const BridgeCall&) const = default;
};

// A failure on the Java side (an exception thrown there, or a call on a missing object).
class BridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The Java classes of the typed calls, as they are recorded (and named to make a call throw).
namespace JavaClass {
inline constexpr std::string_view kActivity = "android.app.Activity";
inline constexpr std::string_view kPreferenceManager = "android.preference.PreferenceManager";
inline constexpr std::string_view kSharedPreferences = "android.content.SharedPreferences";
inline constexpr std::string_view kEditor = "android.content.SharedPreferences$Editor";
inline constexpr std::string_view kPackageManager = "android.content.pm.PackageManager";
inline constexpr std::string_view kResources = "android.content.res.Resources";
inline constexpr std::string_view kJsonObject = "org.json.JSONObject";
inline constexpr std::string_view kBuildVersion = "android.os.Build$VERSION";
// The app's own Java part lives in the engine player's package.
inline constexpr std::string_view kPlayerPackage = "com.gulpora.player";
inline constexpr std::string_view kPlayerActivity = "com.gulpora.player.PlayerActivityWithANRWatchDog";
// The engine's Java player class, whose static field "currentActivity" holds the running activity.
inline constexpr std::string_view kEnginePlayer = "com.gulpora.player.EnginePlayer";
inline constexpr std::string_view kMyApplication = "com.gulpora.player.MyApplication";
inline constexpr std::string_view kUserInfoController = "com.gulpora.player.UserInfoController";
inline constexpr std::string_view kSignatureUtil = "com.gulpora.player.SignatureUtil";
inline constexpr std::string_view kCrashReporter = "com.gulpora.player.CrashReporter";
inline constexpr std::string_view kInstallReferrerController = "com.gulpora.player.InstallReferrerController";
// The ad partners' age plug-ins.
inline constexpr std::string_view kBidMachinePlugin = "com.gulpora.player.BidMachinePlugin";
inline constexpr std::string_view kFyberInneractiveAdPlugin = "com.gulpora.player.FyberInneractiveAdPlugin";
inline constexpr std::string_view kHyBidPlugin = "com.gulpora.player.HyBidPlugin";
inline constexpr std::string_view kInMobiPlugin = "com.gulpora.player.InMobiPlugin";
inline constexpr std::string_view kMobileFusePlugin = "com.gulpora.player.MobileFusePlugin";
inline constexpr std::string_view kSmaatoPlugin = "com.gulpora.player.SmaatoPlugin";
}  // namespace JavaClass

inline constexpr std::string_view kActionWifiSettings = "android.settings.WIFI_SETTINGS";

struct Intent {
  std::string action;
};

struct DisplayMetrics {
  int densityDpi = 420;
  float density = 2.625f;
};

// The app's Java listener of the application's and activities' life cycle; `activity` is the
// activity's class path.
class IAndroidApplicationLifeCycleListener {
 public:
  virtual ~IAndroidApplicationLifeCycleListener() = default;
  virtual void onCreate() {}
  virtual void onActivityCreated(const std::string& /*activity*/) {}
  virtual void onActivityStarted(const std::string& /*activity*/) {}
  virtual void onActivityResumed(const std::string& /*activity*/) {}
  virtual void onActivityPaused(const std::string& /*activity*/) {}
  virtual void onActivityPreStopped(const std::string& /*activity*/) {}
  virtual void onActivityStopped(const std::string& /*activity*/) {}
  virtual void onActivitySaveInstanceState(const std::string& /*activity*/) {}
  virtual void onActivityDestroyed(const std::string& /*activity*/) {}
};

// The install-referrer service's answers to the app's controller.
class IInstallReferrerCallback {
 public:
  virtual ~IInstallReferrerCallback() = default;
  virtual void onInstallReferrerSetupFinished(int responseCode) = 0;
  virtual void onInstallReferrerServiceDisconnected() = 0;
};

class SharedPreferencesEditor;

// The current activity, as the engine player's "currentActivity" field hands it out. A handle:
// each call goes to the current runtime's bridge, is recorded under android.app.Activity and
// answers the result scripted for it with SetStaticResult (none unless set).
class Activity {
 public:
  explicit Activity(std::string className) : _className(std::move(className)) {}
  // The activity's class path.
  const std::string& className() const { return _className; }
  JavaValue Call(std::string_view method, std::vector<JavaValue> arguments = {}) const;

 private:
  std::string _className;
};

// android.content.SharedPreferences, the app's default ones (apart from the engine's Prefs). A
// handle: each call goes to the current runtime's bridge.
class SharedPreferences {
 public:
  std::string getString(std::string_view key, std::string_view defValue) const;
  // A key holding a text throws a BridgeError, as the Java side's ClassCastException.
  int getInt(std::string_view key, int defValue) const;
  SharedPreferencesEditor edit() const;
};

class SharedPreferencesEditor {
 public:
  SharedPreferencesEditor& putString(std::string key, std::string value);
  // Applies the edits; false when they could not be stored (kept in memory all the same).
  bool commit();

 private:
  std::vector<std::pair<std::string, std::string>> _strings;
};

// What the stand-in's typed calls answer; tests and the app set it.
struct AndroidFacts {
  std::optional<std::string> currentActivity = std::string(JavaClass::kPlayerActivity);  // none: no activity
  std::string androidId = "3f6a9c0d2b7e4185";
  std::string packageName;  // empty: the application's identifier
  int versionCode = 1;
  DisplayMetrics displayMetrics;
  std::string sha1Key = "5E:8F:16:06:2E:A3:CD:2C:4A:0D:54:78:76:BA:A6:F3:8C:AB:F6:25";
  int exitReason = -1;                  // outside 0-13: no exit on record
  bool commitResult = true;             // false: commits fail, as on a full disk
  int installReferrerResponseCode = 0;  // the referrer service's setup answer (0: OK)
  int installReferrerDelayFrames = 1;
  std::string installReferrer =
      R"({"googlePlayInstantParam":false,"installReferrer":"utm_source=google-play&utm_medium=organic",)"
      R"("installBeginTimestampSeconds":0,"installBeginTimestampServerSeconds":0,"installVersion":"1.0.0",)"
      R"("referrerClickTimestampSeconds":0,"referrerClickTimestampServerSeconds":0})";
};

class Bridge final : public Engine::RuntimeModule {
 public:
  explicit Bridge(Engine::Runtime& runtime);
  // The current runtime's bridge.
  static Bridge& Current();

  // ---- the facade; calls that need the current activity throw a BridgeError without it ----
  // The engine player's static field "currentActivity"; none when there is no activity.
  std::optional<Activity> GetCurrentActivity();
  // PreferenceManager.getDefaultSharedPreferences(activity).
  SharedPreferences GetDefaultSharedPreferences();
  // UserInfoController.getAndroidId().
  std::string GetAndroidId();
  // activity.getResources().getDisplayMetrics().
  DisplayMetrics GetDisplayMetrics();
  // activity.getPackageName().
  std::string GetPackageName();
  // activity.getPackageManager().getPackageInfo(package name, 0).versionCode.
  int GetVersionCode();
  // SignatureUtil.getSHA1Key(activity).
  std::string GetSHA1Key();
  // MyApplication.getInstance().setAndroidApplicationLifeCycleListener(listener).
  void SetApplicationLifeCycleListener(std::shared_ptr<IAndroidApplicationLifeCycleListener> listener);
  // CrashReporter.getExitReason(activity): the reason code of the app's last exit.
  int GetExitReason();
  // InstallReferrerController.getInstance() and its calls. The setup answer reaches the callback
  // on a later frame (AndroidFacts::installReferrerDelayFrames).
  void SetInstallReferrerCallback(std::shared_ptr<IInstallReferrerCallback> callback);
  void ConnectInstallReferrer();
  std::string GetInstallReferrer();
  void CloseInstallReferrer();
  // activity.startActivity(new Intent(action)).
  void StartActivity(const Intent& intent);
  // A static method or static field of any Java class; answers the scripted result, none unless set.
  JavaValue CallStatic(std::string_view className, std::string_view method, std::vector<JavaValue> arguments = {});
  JavaValue GetStatic(std::string_view className, std::string_view field);

  // ---- the stand-in's controls ----
  AndroidFacts& facts() { return _facts; }
  void SetStaticResult(std::string_view className, std::string_view member, JavaValue value);
  // From now on the call throws a BridgeError with `message`, after being recorded.
  void ThrowOn(std::string_view className, std::string_view method, std::string message);
  void StopThrowing(std::string_view className, std::string_view method);
  const std::vector<BridgeCall>& calls() const { return _calls; }
  std::vector<BridgeCall> CallsTo(std::string_view className, std::string_view method) const;
  // Values that other parts of the device store in the default shared preferences (the consent
  // SDK's), not recorded as calls.
  void PutSharedInt(std::string key, int value);
  void PutSharedString(std::string key, std::string value);
  // Keeps the default shared preferences in a file of `folder`: read now when it exists (a damaged
  // one is logged and read as empty), written at each commit. Without it they live in memory.
  void UseDataFolder(const std::filesystem::path& folder);
  const std::shared_ptr<IAndroidApplicationLifeCycleListener>& applicationLifeCycleListener() const {
    return _lifeCycleListener;
  }

  void ProcessInput() override { _delayed.RunDue(); }

 private:
  friend class SharedPreferences;
  friend class SharedPreferencesEditor;
  friend class JsonObject;
  using Member = std::pair<std::string, std::string>;

  void Record(std::string_view className, std::string_view method, std::vector<JavaValue> arguments = {});
  const std::string& RequireActivity() const;
  bool Persist();

  AndroidFacts _facts;
  std::vector<BridgeCall> _calls;
  std::map<Member, JavaValue> _staticResults;
  std::map<Member, std::string> _throwing;
  nlohmann::ordered_json _shared = nlohmann::ordered_json::object();
  std::optional<std::filesystem::path> _sharedFile;
  std::shared_ptr<IAndroidApplicationLifeCycleListener> _lifeCycleListener;
  std::shared_ptr<IInstallReferrerCallback> _installReferrerCallback;
  DelayedCalls _delayed{"Android.Bridge"};
};

}  // namespace Sdk::Android
