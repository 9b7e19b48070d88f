/*
 * Looks up texts by collection and key in the tables of the selected locale, which are read from
 * one JSON resource per locale. Tables load on the first lookup, on a locale change or when the
 * initialization operation falls due, whichever comes first, and a change replaces them before its
 * event is raised. A lookup that fails returns the key itself, so callers get text even without
 * tables. All state sits in one module of the current runtime.
 */
#include "Platform/Engine/Localization.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Time.h"

namespace Engine {

namespace Detail {
struct LocalizationInitAccess {
  static int& DueFrame(LocalizationInitOperation& op) { return op._dueFrame; }
  // The done flag is set before the handlers run, so a handler already finds the operation
  // finished.
  static void Complete(LocalizationInitOperation& op) {
    op._done = true;
    op._completed.Invoke();
  }
};
}  // namespace Detail

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct LocalizationState final : RuntimeModule {
  explicit LocalizationState(Runtime&) {}
  std::string locale = std::string(Localization::kDefaultLocale);
  // Means that a load was tried, not that it succeeded; a missing or malformed resource is not
  // read again at each lookup.
  bool loaded = false;
  std::map<std::string, Table, std::less<>> collections;
  // Holds "locale/collection/key" for each miss already logged. As the locale is part of it, the
  // set need not be emptied on a change.
  std::set<std::string> warned;
  Event<const std::string&> changed;
  std::optional<std::vector<std::string>> locales;
  std::shared_ptr<LocalizationInitOperation> initialization;

  void AfterUpdate() override;
};

LocalizationState& State() { return Runtime::Current().Module<LocalizationState>(); }

void Load(LocalizationState& s) {
  // The old tables go first, so after a failed load lookups fall back to keys rather than to texts
  // of the previous locale.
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
  if (skipped > 0)
    Log::Warning("Localization: skipped " + std::to_string(skipped) + " entries of '" + path + "' that are not text");
}

// Keeps the file's order and drops empty, repeated and non-text codes: ["en", "", "en", 5, "fr"]
// gives en, fr. The result is never empty, since the default locale stands in when nothing usable
// is found.
std::vector<std::string> ReadLocales() {
  constexpr std::string_view kPath = "Localization/Locales";
  std::vector<std::string> codes;
  if (std::optional<std::string> text = Resources::LoadText(kPath)) {
    std::optional<JsonValue> root = Json::Parse(*text);
    const JsonValue* list = root && root->is_object() && root->contains("locales") ? &(*root)["locales"] : nullptr;
    if (list && list->is_array()) {
      for (const JsonValue& code : *list)
        if (code.is_string() && !code.get<std::string>().empty() &&
            std::find(codes.begin(), codes.end(), code.get<std::string>()) == codes.end())
          codes.push_back(code.get<std::string>());
    } else {
      Log::Error("Localization: '" + std::string(kPath) + "' holds no \"locales\" list of codes");
    }
  }
  if (codes.empty()) codes.emplace_back(Localization::kDefaultLocale);
  return codes;
}

}  // namespace

// Completes the initialization operation once, in the frame after it was requested at the
// earliest: asked for in frame 10, it is due in frame 11. That leaves the caller time to attach a
// handler. Tables that a lookup has already loaded are not read again.
void LocalizationState::AfterUpdate() {
  if (!initialization || initialization->IsDone() ||
      Time::frameCount() < Detail::LocalizationInitAccess::DueFrame(*initialization))
    return;
  if (!loaded) Load(*this);
  std::shared_ptr<LocalizationInitOperation> op = initialization;  // a handler may ask for it again
  Detail::LocalizationInitAccess::Complete(*op);
}

const std::string& Localization::selectedLocale() { return State().locale; }

void Localization::SetSelectedLocale(std::string code) {
  LocalizationState& s = State();
  // Selecting the current locale again does nothing once a load was tried. Before that it loads
  // the tables but raises no event, as the code stays the same.
  if (code == s.locale && s.loaded) return;
  bool changed = code != s.locale;
  s.locale = std::move(code);
  Load(s);
  if (changed) s.changed.Invoke(s.locale);
}

Event<const std::string&>& Localization::localeChanged() { return State().changed; }

const std::vector<std::string>& Localization::AvailableLocales() {
  LocalizationState& s = State();
  // Read once and then kept, so indexes given to SelectLocale keep their meaning while the runtime
  // lives.
  if (!s.locales) s.locales = ReadLocales();
  return *s.locales;
}

void Localization::SelectLocale(int index) {
  const std::vector<std::string>& codes = AvailableLocales();
  if (index < 0 || static_cast<std::size_t>(index) >= codes.size()) {
    Log::Warning("Localization: no locale at index " + std::to_string(index) + " of " + std::to_string(codes.size()));
    return;
  }
  SetSelectedLocale(codes[static_cast<std::size_t>(index)]);
}

std::shared_ptr<LocalizationInitOperation> Localization::InitializationOperation() {
  LocalizationState& s = State();
  if (!s.initialization) {
    s.initialization = std::make_shared<LocalizationInitOperation>();
    Detail::LocalizationInitAccess::DueFrame(*s.initialization) = Time::frameCount() + 1;
  }
  return s.initialization;
}

// Replaces {0}, {1} and so on in one pass: "{0} of {1}" with "3" and "10" gives "3 of 10".
// Inserted arguments are not scanned again, so braces inside them stay as they are. A placeholder
// without a matching argument is left in the text.
std::string Localization::Format(std::string_view text, const std::vector<std::string>& arguments) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('{', at);
    if (open == std::string_view::npos) break;
    std::size_t close = open + 1;
    std::size_t index = 0;
    bool digits = false;
    // At most nine digits, so that the index cannot overflow.
    while (close < text.size() && close - open <= 9 && text[close] >= '0' && text[close] <= '9') {
      index = index * 10 + static_cast<std::size_t>(text[close] - '0');
      digits = true;
      ++close;
    }
    if (digits && close < text.size() && text[close] == '}' && index < arguments.size()) {
      out.append(text.substr(at, open - at));
      out.append(arguments[index]);
      at = close + 1;
    } else {
      // Only the brace is copied and the scan resumes right behind it, so a placeholder that
      // follows at once still counts: "{{0}" with "x" gives "{x".
      out.append(text.substr(at, open + 1 - at));
      at = open + 1;
    }
  }
  out.append(text.substr(at));
  return out;
}

std::string Localization::GetLocalizedString(std::string_view collection, std::string_view key) {
  LocalizationState& s = State();
  if (!s.loaded) Load(s);
  auto table = s.collections.find(collection);
  if (table != s.collections.end()) {
    auto entry = table->second.find(key);
    if (entry != table->second.end()) return entry->second;
  }
  std::string id = s.locale + "/" + std::string(collection) + "/" + std::string(key);
  // The insert succeeds only for a new id, which limits the log to one warning per missing entry
  // and locale.
  if (s.warned.insert(id).second)
    Log::Warning("Localization: no entry '" + std::string(key) + "' in '" + std::string(collection) +
                 "' for the locale '" + s.locale + "'");
  return std::string(key);
}

std::string Localization::GetLocalizedString(std::string_view collection, std::string_view key,
                                             std::string_view argument) {
  // A missing entry yields its key, and placeholders in that key are filled in too.
  return Format(GetLocalizedString(collection, key), {std::string(argument)});
}

}  // namespace Engine
