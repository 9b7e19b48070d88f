/*
 * Replaces only the y of the part's scale, keeping x and z; the default bounds at ratio 0.5 give
 * 10.5.
 */
#include "Scripts/View/Skin/SkinResizePipe.h"

namespace Game {

void SkinResizePipe::OnSizeChanged(float ratio) {
  if (!references) return;
  Engine::Transform* up = references->upTransform.Get();
  if (!up) return;
  const std::optional<float> y = ValueInRange(references->minSize, references->maxSize, ratio);
  if (!y) return;
  Engine::Vector3 scale = up->localScale();
  scale.y = *y;
  up->SetLocalScale(scale);
}

}  // namespace Game
