/*
 * Moves configuration values through three sets: the server's, the fetched and the active. A fetch
 * or a pushed update fills the fetched set and marks it as waiting; activation copies it to the
 * active set, the one lookups read. Answers wait in _delayed until ProcessInput runs those that
 * are due, and each failure flag is taken when the call is made.
 */
#include "Platform/Sdk/Firebase/RemoteConfig.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace Sdk::Firebase {

namespace {

// Returns null for an absent key. The pointer leads into `values`, so it holds only until that set
// is replaced.
const ConfigValue* Find(const RemoteConfig::Values& values, std::string_view key) {
  auto it = std::find_if(values.begin(), values.end(), [&](const auto& entry) { return entry.first == key; });
  return it == values.end() ? nullptr : &it->second;
}

Delivery Where(const Answer& answer) { return {answer.delayFrames, answer.workerThread}; }

}  // namespace

RemoteConfig& RemoteConfig::DefaultInstance() { return Engine::Runtime::Current().Module<RemoteConfig>(); }

std::shared_ptr<Task<void>> RemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration) {
  _calls.push_back("FetchAsync(" + std::to_string(cacheExpiration.count()) + ")");
  auto task = std::make_shared<Task<void>>();
  // Set before the answer is queued: with a delay of 0 frames the answer comes inside this call,
  // and Pending would overwrite its outcome.
  _info.LastFetchStatus = LastFetchStatus::Pending;
  const bool fail = _fetchAnswer.fail;
  _delayed.After(Where(_fetchAnswer), [this, task, fail] {
    if (fail) {
      _info.LastFetchStatus = LastFetchStatus::Failure;
      task->SetException("Fetch failed");
      return;
    }
    // The server's values are read at delivery, so values set while the fetch is in flight are the
    // ones it brings.
    Fetched(_server);
    task->SetResult();
  });
  return task;
}

std::shared_ptr<Task<bool>> RemoteConfig::ActivateAsync() {
  _calls.push_back("ActivateAsync()");
  auto task = std::make_shared<Task<bool>>();
  const bool fail = _activateAnswer.fail;
  _delayed.After(Where(_activateAnswer), [this, task, fail] {
    // A failed activation leaves the waiting mark set, so a later one can still activate the same
    // values.
    if (fail) {
      task->SetException("Activation failed");
      return;
    }
    const bool activated = _fetchedWaiting;
    if (activated) _active = _fetched;
    _fetchedWaiting = false;
    task->SetResult(activated);
  });
  return task;
}

const ConfigInfo& RemoteConfig::Info() const {
  if (_infoThrows) throw std::runtime_error("RemoteConfig.Info: the configuration info cannot be read");
  return _info;
}

ConfigValue RemoteConfig::GetValue(std::string_view key) const {
  const ConfigValue* value = Find(_active, key);
  return value ? *value : ConfigValue{};
}

void RemoteConfig::SetServerValues(const nlohmann::ordered_json& values) { _server = ToValues(values); }

void RemoteConfig::LoadServerValues(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("RemoteConfig: cannot open " + file.string());
  // With exceptions off, malformed text parses to a discarded value, which is no object either, so
  // the check below catches both cases.
  nlohmann::ordered_json values = nlohmann::ordered_json::parse(in, nullptr, false);
  if (!values.is_object()) throw std::runtime_error("RemoteConfig: " + file.string() + " holds no JSON object");
  SetServerValues(values);
}

void RemoteConfig::PushConfigUpdate(const nlohmann::ordered_json& values, Answer answer) {
  SetServerValues(values);
  // Copied now, unlike in FetchAsync: two pushes in flight each deliver their own values.
  Values pushed = _server;
  const bool fail = answer.fail;
  _delayed.After(Where(answer), [this, pushed = std::move(pushed), fail] {
    if (fail) {
      _onConfigUpdate.Invoke({RemoteConfigError::Unknown, {}});
      return;
    }
    std::vector<std::string> changed = ChangedKeys(pushed);
    // Stored before the listener is told, so that it can activate the new values from within its
    // handler.
    Fetched(pushed);
    if (!changed.empty()) _onConfigUpdate.Invoke({RemoteConfigError::None, std::move(changed)});
  });
}

RemoteConfig::Values RemoteConfig::ToValues(const nlohmann::ordered_json& values) {
  if (!values.is_object()) throw std::invalid_argument("RemoteConfig: server values must be a JSON object");
  Values out;
  // The text "5" and the number 5 both become 5, so a change between them does not count as a
  // change.
  for (const auto& [key, value] : values.items())
    out.emplace_back(key, ConfigValue{value.is_string() ? value.get<std::string>() : value.dump()});
  return out;
}

// Lists changed and new keys in fetched order, then removed ones: active a=1, b=2 against fetched
// b=3, c=4 gives b, c, a.
std::vector<std::string> RemoteConfig::ChangedKeys(const Values& fetched) const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : fetched)
    if (const ConfigValue* active = Find(_active, key); !active || active->StringValue != value.StringValue)
      keys.push_back(key);
  for (const auto& [key, value] : _active)
    if (!Find(fetched, key)) keys.push_back(key);
  return keys;
}

void RemoteConfig::Fetched(Values values) {
  _fetched = std::move(values);
  _fetchedWaiting = true;
  _info.LastFetchStatus = LastFetchStatus::Success;
}

}  // namespace Sdk::Firebase
