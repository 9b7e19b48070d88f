/*
 * Collects the texts once on waking, then passes them with the last applied code to the shared
 * font step, at once and from the locale event.
 */
#include "UtilityFramework/UI/ChangeFontBasedOnLocale.h"

#include "Platform/Engine/Localization.h"
#include "UtilityFramework/UI/FontAssetConfig.h"

void ChangeFontBasedOnLocale::ApplyFontBasedOnLocale() {
  FontAssetConfig::ApplyFontBasedOnLocale(_currentCode, _textChildren);
}

void ChangeFontBasedOnLocale::Awake() {
  for (Engine::Text* text : GetComponentsInChildren<Engine::Text>(true)) _textChildren.emplace_back(text);
  ApplyFontBasedOnLocale();
  _localeHandler =
      Engine::Localization::localeChanged().Scoped([this](const std::string&) { ApplyFontBasedOnLocale(); });
}

// The handler captures this, so it must not outlive the object.
void ChangeFontBasedOnLocale::OnDestroy() { _localeHandler.Reset(); }
