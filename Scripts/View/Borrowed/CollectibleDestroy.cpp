/*
 * Keeps its progress in the image's own fill amount; without an image, entering objects are still
 * destroyed but nothing is counted.
 */
#include "Scripts/View/Borrowed/CollectibleDestroy.h"

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Physics/Collider.h"

namespace Game::Borrowed {

void CollectibleDestroy::OnTriggerEnter(Engine::Collider& other) {
  AdvanceCircle(kObjectsPerCircle);
  Engine::Destroy(&other.sceneObject());
}

void CollectibleDestroy::AdvanceCircle(int n) {
  Engine::Image* circle = image.Get();
  if (!circle || n <= 0) return;
  // Clamping makes a sum past 1 land on exactly 1, which the equality test below relies on.
  circle->SetFillAmount(Engine::Mathf::Clamp01(circle->fillAmount() + 1.0f / static_cast<float>(n)));
  if (circle->fillAmount() != 1.0f) return;
  if (Engine::SceneObject* player = Player.Get()) {
    Engine::Transform& t = player->transform();
    // Growth is added, not multiplied: 1.0, 1.1, 1.2.
    t.SetLocalScale(t.localScale() + Engine::Vector3::one() * kGrowthPerCircle);
  }
  circle->SetFillAmount(0.0f);
}

}  // namespace Game::Borrowed
