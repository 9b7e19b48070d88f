// The remote-configuration SDK as its callers see it (the default instance: fetch, activate, the
// activated values, the live-update listener), over a stand-in server: its values come from a JSON
// file (the app's --remote-config) or from tests, and each answer arrives after a set number of
// frames, successful or failed, on the main thread or (on request) on a worker thread as the SDK's
// task system delivers it. Calls are recorded in order.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/TypeName.h"
#include "Platform/Sdk/DelayedCalls.h"
#include "Platform/Sdk/Firebase/Task.h"

namespace Sdk::Firebase {

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class RemoteConfigError { None = 0, Unknown = 1 };

struct ConfigInfo {
  Firebase::LastFetchStatus LastFetchStatus = Firebase::LastFetchStatus::Pending;
};

struct ConfigValue {
  std::string StringValue;
};

struct ConfigUpdateEventArgs {
  RemoteConfigError Error = RemoteConfigError::None;
  std::vector<std::string> UpdatedKeys;
};

// How the stand-in answers a call: in the `delayFrames`-th frame after it (0: inside the call),
// successfully or failed, on the main thread or on a worker thread (see Sdk::Delivery).
struct Answer {
  int delayFrames = 1;
  bool fail = false;
  bool workerThread = false;
};

class RemoteConfig final : public Engine::RuntimeModule {
 public:
  using Values = std::vector<std::pair<std::string, ConfigValue>>;

  explicit RemoteConfig(Engine::Runtime&) {}
  // The runtime's instance.
  static RemoteConfig& DefaultInstance();

  // Fetches the server's values; the stand-in keeps no cache, so the expiration is only recorded.
  // The status is Pending while the fetch is in flight; a failed fetch keeps the fetched values.
  std::shared_ptr<Task<void>> FetchAsync(std::chrono::seconds cacheExpiration);
  // Makes the fetched values the active ones. The result: whether fetched values were waiting.
  std::shared_ptr<Task<bool>> ActivateAsync();
  // Throws std::runtime_error while the stand-in is told to (SetInfoThrows).
  const ConfigInfo& Info() const;
  // The activated values, in the server's order.
  const Values& AllValues() const { return _active; }
  // The activated value of `key`; an empty text for an absent key.
  ConfigValue GetValue(std::string_view key) const;
  // Live updates: the keys whose fetched values differ from the active ones (activating them is
  // the listener's job), or an error and no keys.
  Engine::Event<const ConfigUpdateEventArgs&>& OnConfigUpdateListener() { return _onConfigUpdate; }

  // ---- the stand-in's controls ----
  // The server's values, a JSON object: texts as they are, other values as their JSON text.
  void SetServerValues(const nlohmann::ordered_json& values);
  // The same from a file; throws std::runtime_error when it cannot be read or holds no JSON object.
  void LoadServerValues(const std::filesystem::path& file);
  void SetFetchAnswer(Answer answer) { _fetchAnswer = answer; }
  void SetActivateAnswer(Answer answer) { _activateAnswer = answer; }
  // Reading Info() fails while this is set, as the SDK's does when its state cannot be read.
  void SetInfoThrows(bool throws) { _infoThrows = throws; }
  // The server changes its values and pushes the change: after the answer's delay the new values
  // are fetched and the listener hears the changed keys (if any); a failed answer gives the
  // listener an error and fetches nothing. A worker-thread answer tells the listener there.
  void PushConfigUpdate(const nlohmann::ordered_json& values, Answer answer = {});
  // The SDK calls made so far, in order: "FetchAsync(0)", "ActivateAsync()".
  const std::vector<std::string>& calls() const { return _calls; }

  void ProcessInput() override { _delayed.RunDue(); }

 private:
  static Values ToValues(const nlohmann::ordered_json& values);
  std::vector<std::string> ChangedKeys(const Values& fetched) const;
  void Fetched(Values values);

  Values _server;
  Values _fetched;
  Values _active;
  bool _fetchedWaiting = false;  // fetched values not yet activated
  ConfigInfo _info;
  bool _infoThrows = false;
  Answer _fetchAnswer;
  Answer _activateAnswer;
  Engine::Event<const ConfigUpdateEventArgs&> _onConfigUpdate;
  std::vector<std::string> _calls;
  DelayedCalls _delayed{"RemoteConfig"};
};

}  // namespace Sdk::Firebase

ENGINE_ENUM_NAMES(Sdk::Firebase::LastFetchStatus, Success, Failure, Pending)
ENGINE_ENUM_NAMES(Sdk::Firebase::RemoteConfigError, None, Unknown)
