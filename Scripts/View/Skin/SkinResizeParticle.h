// Grows the particles of a skin part with the vortel: every particle system on its object and its
// active children starts its particles at a size between minSize and maxSize.
#pragma once

#include <optional>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Scripts/View/Skin/SkinResizeListener.h"

namespace Game {

class SkinResizeParticle : public SkinResizeListener {
  ENGINE_COMPONENT("Game.SkinResizeParticle")

 public:
  struct EditorReferences {
    float minSize = 1.0f;
    float maxSize = 20.0f;
  };

  std::optional<EditorReferences> references = EditorReferences{};

  void OnSizeChanged(float ratio) override;

 private:
  // Found on the first resize and kept.
  std::optional<std::vector<Engine::Ref<Engine::ParticleSystem>>> _particles;
};

}  // namespace Game
