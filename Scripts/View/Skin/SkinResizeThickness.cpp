/*
 * Replaces only the y of the part's local position, keeping x and z; the default bounds at ratio
 * 0.5 give 1.4.
 */
#include "Scripts/View/Skin/SkinResizeThickness.h"

namespace Game {

void SkinResizeThickness::OnSizeChanged(float ratio) {
  if (!references) return;
  Engine::Transform* up = references->upTransform.Get();
  if (!up) return;
  const std::optional<float> y = ValueInRange(references->minY, references->maxY, ratio);
  if (!y) return;
  Engine::Vector3 position = up->localPosition();
  position.y = *y;
  up->SetLocalPosition(position);
}

}  // namespace Game
