// Names the main camera of a scene for the in-play ad SDK; it has no behaviour of its own.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Object.h"

namespace Shared::Service::Adverty::Internal {

class AdvertyMainCameraSetter : public Engine::Behaviour {
  ENGINE_COMPONENT("Shared.Service.Adverty.Internal.AdvertyMainCameraSetter")

 public:
  // Set by the authors.
  Engine::Ref<Engine::Camera> camera;
};

}  // namespace Shared::Service::Adverty::Internal
