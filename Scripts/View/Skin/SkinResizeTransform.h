// Scales a whole skin part with the vortel: the same local scale on all three axes, from minSize
// to maxSize (the vortel's own size runs from 2 to 40).
#pragma once

#include <optional>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Scripts/View/Skin/SkinResizeListener.h"

namespace Game {

class SkinResizeTransform : public SkinResizeListener {
  ENGINE_COMPONENT("Game.SkinResizeTransform")

 public:
  struct EditorReferences {
    Engine::Ref<Engine::Transform> upTransform;
    float minSize = 2.0f;
    float maxSize = 40.0f;
  };

  std::optional<EditorReferences> references = EditorReferences{};

  void OnSizeChanged(float ratio) override;
};

}  // namespace Game
