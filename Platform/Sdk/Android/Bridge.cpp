/*
 * Answers the app's Java calls from memory: a call finds the current runtime's Bridge, passes
 * through Record, and then takes its answer from _facts, _staticResults or the _shared preference
 * store. Record comes before a call's own effect, so a scripted failure is logged yet changes
 * nothing else. Preference edits wait in an editor until commit moves them into _shared, and
 * Persist then writes the file if UseDataFolder has named one. The install-referrer answer waits
 * in _delayed until ProcessInput runs it.
 */
#include "Platform/Sdk/Android/Bridge.h"

#include <fstream>
#include <limits>
#include <system_error>
#include <type_traits>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Files.h"
#include "Platform/Engine/Log.h"

namespace Sdk::Android {

namespace {

constexpr const char* kSharedFileName = "android_default_shared_prefs.json";

nlohmann::ordered_json ToJson(const JavaValue& value) {
  return std::visit(
      [](const auto& v) -> nlohmann::ordered_json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>)
          return nullptr;
        else if constexpr (std::is_same_v<T, JsonObject>)
          return v.json();
        else
          return v;
      },
      value);
}

// Tells whether a parsed number fits a Java int: 2147483647 passes, 2147483648 does not.
bool IsInt(const nlohmann::ordered_json& v) {
  // Unsigned values must be tested first, because is_number_integer is true for them too. Read as
  // a signed 64-bit number, 18446744073709551615 would turn into -1 and pass.
  if (v.is_number_unsigned())
    return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  if (v.is_number_integer()) {
    auto n = v.get<std::int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
  }
  // Numbers with a fraction part end here, even 1.0, as do booleans and null.
  return false;
}

}  // namespace

// ---------------------------------------------------------------- shared preferences

std::string SharedPreferences::getString(std::string_view key, std::string_view defValue) const {
  Bridge& bridge = Bridge::Current();
  bridge.Record(JavaClass::kSharedPreferences, "getString", {std::string(key), std::string(defValue)});
  auto it = bridge._shared.find(key);
  if (it == bridge._shared.end()) return std::string(defValue);
  // The store holds only texts and ints, so a value that is not a text must be an int, which is
  // what the message says.
  if (!it->is_string())
    throw BridgeError("java.lang.ClassCastException: java.lang.Integer cannot be cast to java.lang.String");
  return it->get<std::string>();
}

int SharedPreferences::getInt(std::string_view key, int defValue) const {
  Bridge& bridge = Bridge::Current();
  bridge.Record(JavaClass::kSharedPreferences, "getInt", {std::string(key), defValue});
  auto it = bridge._shared.find(key);
  if (it == bridge._shared.end()) return defValue;
  if (!it->is_number_integer())
    throw BridgeError("java.lang.ClassCastException: java.lang.String cannot be cast to java.lang.Integer");
  // Cannot lose digits: ints enter _shared through PutSharedInt or past the IsInt check in
  // UseDataFolder.
  return it->get<int>();
}

SharedPreferencesEditor SharedPreferences::edit() const {
  Bridge::Current().Record(JavaClass::kSharedPreferences, "edit");
  return {};
}

SharedPreferencesEditor& SharedPreferencesEditor::putString(std::string key, std::string value) {
  // Key and value are copied into the record before the next line moves them away. If Record
  // throws, the edit is not queued.
  Bridge::Current().Record(JavaClass::kEditor, "putString", {key, value});
  _strings.emplace_back(std::move(key), std::move(value));
  return *this;
}

bool SharedPreferencesEditor::commit() {
  Bridge& bridge = Bridge::Current();
  bridge.Record(JavaClass::kEditor, "commit");
  // The exchange empties the editor, so a second commit does not apply the same edits again. Edits
  // apply in the order they were put, so the last one for a repeated key wins.
  for (auto& [key, value] : std::exchange(_strings, {})) bridge._shared[key] = std::move(value);
  // Persist runs before commitResult is looked at: a scripted commit failure changes the answer,
  // not what is stored.
  const bool stored = bridge.Persist();
  return stored && bridge._facts.commitResult;
}

JavaValue Activity::Call(std::string_view method, std::vector<JavaValue> arguments) const {
  // The lookup uses android.app.Activity, not the handle's own class path, so results and failures
  // must be scripted under that name.
  return Bridge::Current().CallStatic(JavaClass::kActivity, method, std::move(arguments));
}

void JsonObject::put(std::string_view key, const JavaValue& value) {
  // A put that throws leaves the object without the new key, or with the key's old value.
  Bridge::Current().Record(JavaClass::kJsonObject, "put", {std::string(key), value});
  _json[std::string(key)] = ToJson(value);
}

// ---------------------------------------------------------------- the bridge

Bridge::Bridge(Engine::Runtime&) {
  // The device's API level, read with the exit reason (which needs 30 or more).
  _staticResults[{std::string(JavaClass::kBuildVersion), "SDK_INT"}] = 34;
}

Bridge& Bridge::Current() { return Engine::Runtime::Current().Module<Bridge>(); }

void Bridge::Record(std::string_view className, std::string_view method, std::vector<JavaValue> arguments) {
  // The call is logged before the failure lookup, so a call that throws still shows up in calls().
  _calls.push_back({std::string(className), std::string(method), std::move(arguments)});
  auto it = _throwing.find({std::string(className), std::string(method)});
  if (it != _throwing.end()) throw BridgeError(it->second);
}

// Callers run this before Record, even where it is an argument of it, so a call without an
// activity throws and is not logged.
const std::string& Bridge::RequireActivity() const {
  if (!_facts.currentActivity) throw BridgeError("java.lang.NullPointerException: no current activity");
  return *_facts.currentActivity;
}

std::optional<Activity> Bridge::GetCurrentActivity() {
  Record(JavaClass::kEnginePlayer, "currentActivity");
  if (!_facts.currentActivity) return std::nullopt;
  // The handle copies the class path; a later change of the fact does not reach handles already
  // given out.
  return Activity(*_facts.currentActivity);
}

SharedPreferences Bridge::GetDefaultSharedPreferences() {
  Record(JavaClass::kPreferenceManager, "getDefaultSharedPreferences", {RequireActivity()});
  return {};
}

std::string Bridge::GetAndroidId() {
  Record(JavaClass::kUserInfoController, "getAndroidId");
  return _facts.androidId;
}

DisplayMetrics Bridge::GetDisplayMetrics() {
  RequireActivity();
  Record(JavaClass::kResources, "getDisplayMetrics");
  return _facts.displayMetrics;
}

std::string Bridge::GetPackageName() {
  RequireActivity();
  Record(JavaClass::kActivity, "getPackageName");
  return _facts.packageName.empty() ? Engine::Application::identifier() : _facts.packageName;
}

int Bridge::GetVersionCode() {
  RequireActivity();
  // Resolved as in GetPackageName, but without logging a getPackageName call.
  std::string packageName = _facts.packageName.empty() ? Engine::Application::identifier() : _facts.packageName;
  Record(JavaClass::kPackageManager, "getPackageInfo", {std::move(packageName), 0});
  return _facts.versionCode;
}

std::string Bridge::GetSHA1Key() {
  Record(JavaClass::kSignatureUtil, "getSHA1Key", {RequireActivity()});
  return _facts.sha1Key;
}

void Bridge::SetApplicationLifeCycleListener(std::shared_ptr<IAndroidApplicationLifeCycleListener> listener) {
  Record(JavaClass::kMyApplication, "setAndroidApplicationLifeCycleListener");
  _lifeCycleListener = std::move(listener);
}

int Bridge::GetExitReason() {
  Record(JavaClass::kCrashReporter, "getExitReason", {RequireActivity()});
  return _facts.exitReason;
}

void Bridge::SetInstallReferrerCallback(std::shared_ptr<IInstallReferrerCallback> callback) {
  Record(JavaClass::kInstallReferrerController, "setInstallReferrerCallback");
  _installReferrerCallback = std::move(callback);
}

void Bridge::ConnectInstallReferrer() {
  Record(JavaClass::kInstallReferrerController, "connect");
  // The response code is fixed at connect time, while the callback is looked up on delivery, so
  // one set after connecting still gets the answer.
  const int code = _facts.installReferrerResponseCode;
  _delayed.After(_facts.installReferrerDelayFrames, [this, code] {
    // The local shared_ptr keeps the callback alive even if it replaces itself through
    // SetInstallReferrerCallback while running.
    if (auto callback = _installReferrerCallback) callback->onInstallReferrerSetupFinished(code);
  });
}

std::string Bridge::GetInstallReferrer() {
  Record(JavaClass::kInstallReferrerController, "getInstallReferrer");
  return _facts.installReferrer;
}

// Only logs the call; an answer already scheduled by ConnectInstallReferrer stays due.
void Bridge::CloseInstallReferrer() { Record(JavaClass::kInstallReferrerController, "close"); }

void Bridge::StartActivity(const Intent& intent) {
  RequireActivity();
  Record(JavaClass::kActivity, "startActivity", {intent.action});
}

JavaValue Bridge::CallStatic(std::string_view className, std::string_view method, std::vector<JavaValue> arguments) {
  // A failure set with ThrowOn wins over a scripted result, since Record throws before the lookup.
  Record(className, method, std::move(arguments));
  auto it = _staticResults.find({std::string(className), std::string(method)});
  return it == _staticResults.end() ? JavaValue{} : it->second;
}

// A field read is logged as a call without arguments, so SetStaticResult and ThrowOn work for
// fields by the field's name.
JavaValue Bridge::GetStatic(std::string_view className, std::string_view field) { return CallStatic(className, field); }

void Bridge::SetStaticResult(std::string_view className, std::string_view member, JavaValue value) {
  _staticResults[{std::string(className), std::string(member)}] = std::move(value);
}

void Bridge::ThrowOn(std::string_view className, std::string_view method, std::string message) {
  _throwing[{std::string(className), std::string(method)}] = std::move(message);
}

void Bridge::StopThrowing(std::string_view className, std::string_view method) {
  _throwing.erase({std::string(className), std::string(method)});
}

// Returns copies in call order, which stay valid while further calls are logged.
std::vector<BridgeCall> Bridge::CallsTo(std::string_view className, std::string_view method) const {
  std::vector<BridgeCall> out;
  for (const BridgeCall& c : _calls)
    if (c.className == className && c.method == method) out.push_back(c);
  return out;
}

// Skips both the editor and Record, so neither ThrowOn nor commitResult affects it.
void Bridge::PutSharedInt(std::string key, int value) {
  _shared[std::move(key)] = value;
  Persist();
}

void Bridge::PutSharedString(std::string key, std::string value) {
  _shared[std::move(key)] = std::move(value);
  Persist();
}

void Bridge::UseDataFolder(const std::filesystem::path& folder) {
  // Set before the existence check, so that later writes create the file when there is none yet.
  _sharedFile = folder / kSharedFileName;
  std::error_code ec;
  // With no file to read, values already in memory stay and go out with the next write. Once a
  // file is found, its content replaces them.
  if (!std::filesystem::exists(*_sharedFile, ec)) return;
  std::ifstream in(*_sharedFile, std::ios::binary);
  // With exceptions turned off, broken text gives a discarded value. The is_object test below
  // catches that as well as valid JSON of another kind, such as [1].
  nlohmann::ordered_json stored = nlohmann::ordered_json::parse(in, nullptr, false);
  _shared = nlohmann::ordered_json::object();
  if (!stored.is_object()) {
    Engine::Log::Warning("Android shared preferences: " + _sharedFile->string() + " is damaged; read as empty");
    return;
  }
  for (auto& [key, value] : stored.items()) {
    // Keeps the rule that getString and getInt rely on: each stored value is a text or an int. A
    // dropped value also leaves the file at the next write.
    if (value.is_string() || IsInt(value))
      _shared[key] = value;
    else
      Engine::Log::Warning("Android shared preferences: dropped the value of " + key + ", neither text nor int");
  }
}

// Written atomically, so that a failed write leaves the old file whole.
bool Bridge::Persist() {
  // Without a data folder, memory is the whole store, so a commit counts as stored.
  if (!_sharedFile) return true;
  const std::string text = _shared.dump(2);
  return Engine::Files::WriteFileAtomically(*_sharedFile,
                                            {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace Sdk::Android
