// A strip as tall as the bottom banner (54 dp), for layouts that reserve the banner's place.
#pragma once

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Object.h"
#include "Shared/Core/IoC/SharedBehaviour.h"

namespace Shared::View::Ad {

class BannerAdArea : public Core::IoC::SharedBehaviour {
  ENGINE_COMPONENT("Shared.View.Ad.BannerAdArea")

 public:
  static constexpr float BannerHeightInDp = 54.0f;

  // Through which screen points map to the UI; set by the authors, else the enclosing canvas's.
  Engine::Ref<Engine::Camera> camera;

  void OnEnable() override;
};

}  // namespace Shared::View::Ad
