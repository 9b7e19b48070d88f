#include "Platform/Engine/Localization.h"

#include <map>
#include <set>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Runtime.h"

namespace Engine {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct LocalizationState final : RuntimeModule {
  explicit LocalizationState(Runtime&) {}
  std::string locale = std::string(Localization::kDefaultLocale);
  bool loaded = false;
  std::map<std::string, Table, std::less<>> collections;
  std::set<std::string> warned;
  Event<const std::string&> changed;
};

LocalizationState& State() { return Runtime::Current().Module<LocalizationState>(); }

void Load(LocalizationState& s) {
  s.collections.clear();
  s.loaded = true;
  const std::string path = "Localization/" + s.locale;
  std::optional<std::string> text = Resources::LoadText(path);
  if (!text) {
    Log::Warning("Localization: no string tables for the locale '" + s.locale + "'");
    return;
  }
  std::optional<JsonValue> root = Json::Parse(*text);
  if (!root || !root->is_object()) {
    Log::Error("Localization: '" + path + "' is not a JSON object of string tables");
    return;
  }
  int skipped = 0;
  for (const auto& [name, entries] : root->items()) {
    if (!entries.is_object()) {
      ++skipped;
      continue;
    }
    Table& table = s.collections[name];
    for (const auto& [key, value] : entries.items()) {
      if (value.is_string())
        table.emplace(key, value.get<std::string>());
      else
        ++skipped;
    }
  }
  if (skipped > 0) Log::Warning("Localization: skipped " + std::to_string(skipped) + " entries of '" + path + "' that are not text");
}

}  // namespace

const std::string& Localization::selectedLocale() { return State().locale; }

void Localization::SetSelectedLocale(std::string code) {
  LocalizationState& s = State();
  if (code == s.locale && s.loaded) return;
  bool changed = code != s.locale;
  s.locale = std::move(code);
  Load(s);
  if (changed) s.changed.Invoke(s.locale);
}

Event<const std::string&>& Localization::localeChanged() { return State().changed; }

std::string Localization::GetLocalizedString(std::string_view collection, std::string_view key) {
  LocalizationState& s = State();
  if (!s.loaded) Load(s);
  auto table = s.collections.find(collection);
  if (table != s.collections.end()) {
    auto entry = table->second.find(key);
    if (entry != table->second.end()) return entry->second;
  }
  std::string id = s.locale + "/" + std::string(collection) + "/" + std::string(key);
  if (s.warned.insert(id).second)
    Log::Warning("Localization: no entry '" + std::string(key) + "' in '" + std::string(collection) + "' for the locale '" + s.locale + "'");
  return std::string(key);
}

std::string Localization::GetLocalizedString(std::string_view collection, std::string_view key, std::string_view argument) {
  std::string text = GetLocalizedString(collection, key);
  constexpr std::string_view kSlot = "{0}";
  for (std::size_t at = text.find(kSlot); at != std::string::npos; at = text.find(kSlot, at + argument.size()))
    text.replace(at, kSlot.size(), argument);
  return text;
}

}  // namespace Engine
