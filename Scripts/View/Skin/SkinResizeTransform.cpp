/*
 * Overwrites the part's whole local scale with one interpolated size; the default bounds at ratio
 * 0.25 give 11.5.
 */
#include "Scripts/View/Skin/SkinResizeTransform.h"

namespace Game {

void SkinResizeTransform::OnSizeChanged(float ratio) {
  if (!references) return;
  Engine::Transform* up = references->upTransform.Get();
  if (!up) return;
  const std::optional<float> size = ValueInRange(references->minSize, references->maxSize, ratio);
  if (!size) return;
  up->SetLocalScale({*size, *size, *size});
}

}  // namespace Game
