/*
 * Fades a pickup in, spins it and hides it when the player touches it. The object is deactivated
 * rather than destroyed, so ResetCollectable() can bring it back; the reset does not start the
 * fade again.
 */
#include "Scripts/View/Collectables/Collectable.h"

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/Time.h"
#include "Scripts/Define/Tags.h"

namespace Game {

void Collectable::Awake() { _rigidbody = GetComponent<Engine::Rigidbody>(); }

void Collectable::Start() {
  if (Engine::ParticleSystem* fx = spawnFx.Get(); fx && !isPreSpawned) fx->Play();
  StartRoutine(CRSpawnFade(this));
}

Engine::Routine Collectable::CRSpawnFade(Collectable* self) {
  Engine::Renderer* renderer = self->GetComponentInChildren<Engine::Renderer>();
  std::shared_ptr<Engine::Material> material = renderer ? renderer->material() : nullptr;
  // Without a renderer or material there is nothing to fade, and the routine ends at once.
  if (!material) co_return;
  const Engine::Color start = material->color();
  Engine::Color faded = start;
  faded.a = 0.0f;
  material->SetColor(faded);
  for (float elapsed = 0.0f; elapsed < kFadeInSeconds; elapsed += Engine::Time::deltaTime()) {
    faded.a = Engine::Mathf::Lerp(0.0f, start.a, elapsed / kFadeInSeconds);
    material->SetColor(faded);
    co_await Engine::NextFrame{};
  }
  // The loop's last step lies below the full time, so the original colour is put back exactly
  // here.
  material->SetColor(start);
}

void Collectable::FixedUpdate() {
  // World space keeps the spin about the vertical even when the object is tilted.
  transform().Rotate(Engine::Vector3::up(), kSpinDegreesPerSecond * Engine::Time::fixedDeltaTime(),
                     Engine::Space::World);
}

void Collectable::OnTriggerEnter(Engine::Collider& other) {
  // The flag makes a repeated entry do nothing until the reset.
  if (collected || !other.CompareTag(Tags::PLAYER)) return;
  collected = true;
  sceneObject().SetActive(false);
}

void Collectable::ResetCollectable() {
  collected = false;
  sceneObject().SetActive(true);
}

}  // namespace Game
