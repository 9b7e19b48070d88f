// Localised strings: tables by collection and key, read from Resources/Localization/<locale>.json
// ({"DefaultStringTableCollection": {"key": "text", ...}, ...}) for the selected locale. A missing
// key gives the key itself and logs one warning. Per runtime.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "Platform/Engine/Event.h"

namespace Engine {

class Localization {
 public:
  static constexpr std::string_view kDefaultCollection = "DefaultStringTableCollection";
  static constexpr std::string_view kDefaultLocale = "en";

  // The locale code ("en", "de", ...).
  static const std::string& selectedLocale();
  // Loads the locale's tables; the change event follows when the code differs.
  static void SetSelectedLocale(std::string code);
  static Event<const std::string&>& localeChanged();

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
