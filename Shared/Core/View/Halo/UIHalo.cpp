/*
 * Gathers what the halo works with when it wakes: the main camera and the backdrop's material. A
 * missing image or material is only logged, while Show and Hide throw on every call.
 */
#include "Shared/Core/View/Halo/UIHalo.h"

#include <stdexcept>

#include "Platform/Engine/Log.h"

namespace Shared::Core::View::Halo {

void UIHalo::Awake() {
  _mainCamera = Engine::Camera::main();
  if (Engine::Image* image = dimBackground.Get()) _material = image->material();
  if (!_material) Engine::Log::Error("Dim Background must have a material with the TransparentVortel shader!");
}

void UIHalo::Show(Engine::SceneObject* /*target*/) { throw std::logic_error("UIHalo->Show: not implemented"); }

Engine::Routine UIHalo::Hide() { throw std::logic_error("UIHalo->Hide: not implemented"); }

}  // namespace Shared::Core::View::Halo
