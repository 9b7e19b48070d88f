// A picker of an image's material by quality level from an older build; it changes nothing.
#pragma once

#include <memory>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/UI/Image.h"

namespace Game {

class ImageMaterialQualityAdapter : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.ImageMaterialQualityAdapter")

 public:
  int MinHighQuality = 0;
  std::shared_ptr<Engine::Material> HighQualityMaterial;
  std::shared_ptr<Engine::Material> LowQualityMaterial;

 protected:
  void Awake() override {}
  void OnEnable() override {}

 private:
  Engine::Ref<Engine::Image> _image;
};

}  // namespace Game
