/*
 * Changes the stencil comparison on a fresh copy, so the base image's material keeps its own
 * setting.
 */
#include "UtilityFramework/Graphics/CutOutMaskUI.h"

#include "Platform/Engine/Rendering/Material.h"

std::shared_ptr<Engine::Material> CutOutMaskUI::materialForRendering() const {
  auto material = std::make_shared<Engine::Material>(*Image::materialForRendering());
  material->SetInt(kStencilComparison, kNotEqual);
  return material;
}
