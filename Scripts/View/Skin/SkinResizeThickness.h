// Raises a skin part with the vortel: the part's local y position runs from minY to maxY.
#pragma once

#include <optional>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Scripts/View/Skin/SkinResizeListener.h"

namespace Game {

class SkinResizeThickness : public SkinResizeListener {
  ENGINE_COMPONENT("Game.SkinResizeThickness")

 public:
  struct EditorReferences {
    Engine::Ref<Engine::Transform> upTransform;
    float minY = 0.2f;
    float maxY = 2.6f;
  };

  std::optional<EditorReferences> references = EditorReferences{};

  void OnSizeChanged(float ratio) override;
};

}  // namespace Game
