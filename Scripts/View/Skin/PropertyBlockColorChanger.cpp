/*
 * Applies a colour to one renderer by reading, editing and writing back its property block.
 */
#include "Scripts/View/Skin/PropertyBlockColorChanger.h"

#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/Renderer.h"

namespace Game {

void PropertyBlockColorChanger::SetColor(Engine::Color value) {
  Engine::Renderer* renderer = GetComponent<Engine::Renderer>();
  if (!renderer) return;
  Engine::MaterialPropertyBlock block;
  // Without this read, the write below would drop the block's other values.
  renderer->GetPropertyBlock(block);
  block.SetColor(Engine::Material::kColorProperty, value);
  renderer->SetPropertyBlock(block);
}

}  // namespace Game
