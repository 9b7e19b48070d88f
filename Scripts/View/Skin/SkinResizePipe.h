// Stretches a skin part upwards with the vortel: the part's local y scale runs from minSize to
// maxSize.
#pragma once

#include <optional>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Scripts/View/Skin/SkinResizeListener.h"

namespace Game {

class SkinResizePipe : public SkinResizeListener {
  ENGINE_COMPONENT("Game.SkinResizePipe")

 public:
  struct EditorReferences {
    Engine::Ref<Engine::Transform> upTransform;
    float minSize = 1.0f;
    float maxSize = 20.0f;
  };

  std::optional<EditorReferences> references = EditorReferences{};

  void OnSizeChanged(float ratio) override;
};

}  // namespace Game
