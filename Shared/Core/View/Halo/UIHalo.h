// A halo that points the player at an element: a dimming backdrop whose material cuts out the
// element. Its Show and Hide have no implementation; its visible parts are DimmingEffect and
// HaloFinger.
#pragma once

#include <memory>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/UI/Image.h"
#include "Shared/Core/IoC/SharedBehaviour.h"
#include "Shared/Core/View/UIViewRoles.h"

namespace Shared::Core::View::Halo {

class UIHalo : public IoC::SharedBehaviour, public IUIHalo {
  ENGINE_COMPONENT("Shared.Core.View.Halo.UIHalo")

 public:
  // Editor-set.
  Engine::Ref<Engine::Image> dimBackground;

  void Awake() override;
  // Both fail: not implemented.
  void Show(Engine::SceneObject* target) override;
  Engine::Routine Hide() override;

 private:
  Engine::Ref<Engine::Camera> _mainCamera;
  std::shared_ptr<Engine::Material> _material;
};

}  // namespace Shared::Core::View::Halo
