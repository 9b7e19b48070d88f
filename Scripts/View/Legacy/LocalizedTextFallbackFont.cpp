/*
 * Sets the font in Awake alone; a missing fallback or text component changes nothing.
 */
#include "Scripts/View/Legacy/LocalizedTextFallbackFont.h"

namespace Game {

void LocalizedTextFallbackFont::Awake() {
  if (!FallbackFont) return;
  if (Engine::Text* text = GetComponent<Engine::Text>(); text && !text->font()) text->SetFont(FallbackFont);
}

}  // namespace Game
