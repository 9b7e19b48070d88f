// Localised strings: tables by collection and key, read from Resources/Localization/<locale>.json
// ({"DefaultStringTableCollection": {"key": "text", ...}, ...}) for the selected locale. A missing
// key gives the key itself and logs one warning. The locales the app offers are listed, in order,
// in Resources/Localization/Locales.json ({"locales": ["en", ...]}); without that list the default
// locale alone is offered. Per runtime.
#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Platform/Engine/Event.h"

namespace Engine {

namespace Detail {
struct LocalizationInitAccess;
}  // namespace Detail

// The localisation system's start: done on the frame after it was first asked for (in the frame's
// routine step), when the selected locale's tables are loaded.
class LocalizationInitOperation {
 public:
  bool IsDone() const { return _done; }
  // Raised once, when it completes.
  Event<>& Completed() { return _completed; }

 private:
  friend struct Detail::LocalizationInitAccess;
  bool _done = false;
  int _dueFrame = 0;
  Event<> _completed;
};

class Localization {
 public:
  static constexpr std::string_view kDefaultCollection = "DefaultStringTableCollection";
  static constexpr std::string_view kDefaultLocale = "en";

  // The locale code ("en", "de", ...).
  static const std::string& selectedLocale();
  // Loads the locale's tables; the change event follows when the code differs.
  static void SetSelectedLocale(std::string code);
  static Event<const std::string&>& localeChanged();

  // The offered locale codes, in their listed order.
  static const std::vector<std::string>& AvailableLocales();
  // Selects the offered locale at `index`; an index outside the list is logged and changes nothing.
  static void SelectLocale(int index);
  // The same operation on every call within a runtime.
  static std::shared_ptr<LocalizationInitOperation> InitializationOperation();

  // `text` with each "{n}" replaced by arguments[n]; a slot without an argument stays as it is, and
  // the arguments themselves are never searched for slots.
  static std::string Format(std::string_view text, const std::vector<std::string>& arguments);

  static std::string GetLocalizedString(std::string_view collection, std::string_view key);
  // With "{0}" in the text replaced by the argument.
  static std::string GetLocalizedString(std::string_view collection, std::string_view key, std::string_view argument);
  template <class A>
  requires std::is_arithmetic_v<A>
  static std::string GetLocalizedString(std::string_view collection, std::string_view key, A argument) {
    return GetLocalizedString(collection, key, std::string_view(fmt::format("{}", argument)));
  }
};

}  // namespace Engine
