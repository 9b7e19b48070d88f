// An editor aid that would draw the banner's place over the screen; it draws nothing here.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Rendering/Texture.h"

namespace Shared::View::Ad {

class BannerAdEditorVisualizer : public Engine::Behaviour {
  ENGINE_COMPONENT("Shared.View.Ad.BannerAdEditorVisualizer")

 public:
  static constexpr float BannerHeight = 90.0f;

  Engine::Texture bannerTexture;
};

}  // namespace Shared::View::Ad
