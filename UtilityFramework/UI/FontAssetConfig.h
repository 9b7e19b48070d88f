// The text font of each locale, read from the configuration asset "Config/FontAssetConfig":
//   {"data": [{"id": "en", "fontAsset": "Latin"}, {"id": "ja", "fontAsset": "Japanese"}]}
// The first entry is the fallback for locales without one, so the list must not be empty.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/UI/Text.h"
#include "UtilityFramework/Singleton/ConfigAsset.h"

struct FontAssetData {
  // A locale code such as "en".
  std::string id;
  // Null when the entry names no font.
  std::shared_ptr<Engine::Font> fontAsset;
};

// An entry with the font by name; each entry gets its own font handle.
void from_json(const Engine::JsonValue& j, FontAssetData& entry);

class FontAssetConfig : public ConfigAsset<FontAssetConfig> {
 public:
  static constexpr std::string_view kFullName = "FontAssetConfig";

  std::vector<FontAssetData> data;

  static constexpr auto JsonFields() { return std::tuple{Engine::Json::Field("data", &FontAssetConfig::data)}; }

  // The first entry with a font for the code, else the first entry; none (logged as a
  // configuration error) when the list is empty.
  const FontAssetData* EntryFor(std::string_view code) const;

  // The locale-font step that views and ChangeFontBasedOnLocale share: when the selected locale
  // differs from `currentCode`, sets its font on every live text and remembers the code. Without
  // a configuration nothing changes (logged), so a later call tries again.
  static void ApplyFontBasedOnLocale(std::string& currentCode, const std::vector<Engine::Ref<Engine::Text>>& texts);
};
