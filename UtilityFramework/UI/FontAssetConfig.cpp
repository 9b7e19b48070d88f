/*
 * Parses the locale fonts and applies the selected one to a caller's texts. The caller owns both
 * the text list and the last applied code; the code lets a repeated call for the same locale
 * return before any lookup. A missing configuration or an empty list is logged and leaves both
 * untouched.
 */
#include "UtilityFramework/UI/FontAssetConfig.h"

#include "Platform/Engine/Localization.h"
#include "Platform/Engine/Log.h"

void from_json(const Engine::JsonValue& j, FontAssetData& entry) {
  if (!j.is_object()) throw Engine::JsonError("expected an object, got " + Engine::Json::KindName(j));
  if (auto id = j.find("id"); id != j.end()) Engine::Json::Read(*id, entry.id);
  // A missing or null font leaves the handle null, which makes EntryFor pass over this entry
  // unless it is the fallback.
  if (auto font = j.find("fontAsset"); font != j.end() && !font->is_null()) {
    std::string name;
    Engine::Json::Read(*font, name);
    entry.fontAsset = std::make_shared<Engine::Font>(Engine::Font{std::move(name)});
  }
}

const FontAssetData* FontAssetConfig::EntryFor(std::string_view code) const {
  if (data.empty()) {
    Engine::Log::Error("FontAssetConfig: the font list is empty; it needs at least the fallback entry");
    return nullptr;
  }
  for (const FontAssetData& entry : data)
    if (entry.fontAsset && entry.id == code) return &entry;
  return &data.front();
}

void FontAssetConfig::ApplyFontBasedOnLocale(std::string& currentCode,
                                             const std::vector<Engine::Ref<Engine::Text>>& texts) {
  const std::string& code = Engine::Localization::selectedLocale();
  if (code == currentCode) return;
  const FontAssetConfig* config = E();
  if (!config) {
    Engine::Log::Error("FontAssetConfig: Config/FontAssetConfig is missing; no font for locale " + code);
    return;
  }
  const FontAssetData* entry = config->EntryFor(code);
  if (!entry) return;
  // With entries en and ja, the locale fr takes the en font, yet fr is remembered, so the next
  // call for fr stops early.
  currentCode = code;
  for (const Engine::Ref<Engine::Text>& text : texts)
    if (Engine::Text* t = text.Get()) t->SetFont(entry->fontAsset);
}
