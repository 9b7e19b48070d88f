// Gives the text on its object a fallback font when the text has none of its own.
#pragma once

#include <memory>

#include "Platform/Engine/LocalizedBehaviour.h"
#include "Platform/Engine/UI/Text.h"

namespace Game {

class LocalizedTextFallbackFont : public Engine::LocalizedBehaviour {
  ENGINE_COMPONENT("Game.LocalizedTextFallbackFont")

 public:
  // The fallback font asset to use if the localized translation does not provide one.
  std::shared_ptr<Engine::Font> FallbackFont;

  // The translation brings no font of its own: nothing to apply.
  void UpdateTranslation() override {}

 protected:
  void Awake() override;
};

}  // namespace Game
