/*
 * Keeps one in-memory map of typed values behind a recursive mutex and mirrors it to a JSON file.
 * Apart from Reload, each operation enters through Loaded, which takes the lock and reads the file
 * on first use or after the data folder changed. Edits only set a dirty flag; Save writes the
 * whole map and clears it.
 */
#include "Platform/Engine/Prefs.h"

#include <bit>
#include <filesystem>
#include <map>
#include <mutex>
#include <variant>

#include "Platform/Engine/Files.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"

namespace Engine {

namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
  // Recursive: a log listener reached from inside a call may read the preferences.
  std::recursive_mutex mutex;
  bool loaded = false;
  std::filesystem::path folder;
  std::map<std::string, Value, std::less<>> values;
  bool dirty = false;
  std::uint64_t writes = 0;
};

Store& TheStore() {
  static Store s;
  return s;
}

// The JSON type decides the stored type: 3 becomes an int, so GetFloat on it returns the default,
// while 3.0 becomes a float. Booleans, null, arrays, objects and numbers whose conversion throws
// give nullopt.
std::optional<Value> ValueOf(const JsonValue& j) {
  if (j.is_string()) return Value(j.get<std::string>());
  try {
    if (j.is_number_integer()) return Value(Json::From<int>(j));
    if (j.is_number_float()) return Value(Json::From<float>(j));
  } catch (const JsonError&) {
  }
  return std::nullopt;
}

void Load(Store& s) {
  s.values.clear();
  s.dirty = false;
  s.writes = 0;
  // This flag and the folder are set before anything can be logged. A log listener that reads a
  // preference re-enters Loaded on this thread and would otherwise start Load again.
  s.loaded = true;
  s.folder = Files::DataFolder();
  std::optional<std::string> text = Files::ReadAllText(Prefs::kFileName);
  if (!text) return;
  std::optional<JsonValue> root = Json::Parse(*text);
  if (!root || !root->is_object()) {
    Log::Error("Prefs: the stored preferences are damaged; they are read as empty");
    return;
  }
  int skipped = 0;
  for (const auto& [key, j] : root->items()) {
    if (auto v = ValueOf(j))
      s.values.emplace(key, std::move(*v));
    else
      ++skipped;
  }
  if (skipped > 0) Log::Warning("Prefs: skipped " + std::to_string(skipped) + " stored value(s) of no usable type");
}

// The store of the current data folder, loaded on first use.
Store& Loaded(std::unique_lock<std::recursive_mutex>& lock) {
  Store& s = TheStore();
  // The lock moves into the caller's variable, so the returned reference stays guarded until the
  // caller's scope ends.
  lock = std::unique_lock(s.mutex);
  // Switching folders discards unsaved changes, because Load clears the map.
  if (!s.loaded || s.folder != Files::DataFolder()) Load(s);
  return s;
}

bool Same(const Value& a, const Value& b) {
  // Int 1 and float 1.0 are different values, so setting one over the other replaces the type.
  // Equal indexes also keep the std::get below from throwing.
  if (a.index() != b.index()) return false;
  // Bitwise for floats, so that storing NaN again is no change either.
  if (const float* f = std::get_if<float>(&a)) return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  return a == b;
}

void Set(std::string_view key, Value value) {
  std::unique_lock<std::recursive_mutex> lock;
  Store& s = Loaded(lock);
  auto it = s.values.find(key);
  if (it == s.values.end()) {
    s.values.emplace(std::string(key), std::move(value));
  } else {
    // An unchanged value leaves the dirty flag alone, so the next Save need not write.
    if (Same(it->second, value)) return;
    it->second = std::move(value);
  }
  s.dirty = true;
}

template <class T>
T Get(std::string_view key, T defaultValue) {
  std::unique_lock<std::recursive_mutex> lock;
  Store& s = Loaded(lock);
  auto it = s.values.find(key);
  if (it == s.values.end()) return defaultValue;
  // Nothing is converted: a value of another type yields null here and the default is returned.
  const T* v = std::get_if<T>(&it->second);
  return v ? *v : defaultValue;
}

}  // namespace

bool Prefs::HasKey(std::string_view key) {
  std::unique_lock<std::recursive_mutex> lock;
  return Loaded(lock).values.contains(key);
}

int Prefs::GetInt(std::string_view key, int defaultValue) { return Get<int>(key, defaultValue); }
void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
float Prefs::GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Get<std::string>(key, std::string(defaultValue));
}
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Prefs::DeleteKey(std::string_view key) {
  std::unique_lock<std::recursive_mutex> lock;
  Store& s = Loaded(lock);
  auto it = s.values.find(key);
  // Removing an absent key is no change and must not cause a write.
  if (it == s.values.end()) return;
  s.values.erase(it);
  s.dirty = true;
}

void Prefs::DeleteAll() {
  std::unique_lock<std::recursive_mutex> lock;
  Store& s = Loaded(lock);
  if (s.values.empty()) return;
  s.values.clear();
  s.dirty = true;
}

bool Prefs::Save() {
  std::unique_lock<std::recursive_mutex> lock;
  Store& s = Loaded(lock);
  if (!s.dirty) return true;
  JsonValue root = JsonValue::object();
  for (const auto& [key, value] : s.values)
    std::visit([&, &k = key](const auto& v) { root[k] = Json::To(v); }, value);
  // The dirty flag is cleared only after a successful write, so a failed Save can be repeated.
  if (!Files::WriteAllText(kFileName, Json::Dump(root, 2))) return false;
  s.dirty = false;
  ++s.writes;
  return true;
}

void Prefs::Reload() {
  // Bypasses Loaded, which could read the file once just before this forced read.
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  Load(s);
}

std::uint64_t Prefs::writeCount() {
  std::unique_lock<std::recursive_mutex> lock;
  return Loaded(lock).writes;
}

}  // namespace Engine
