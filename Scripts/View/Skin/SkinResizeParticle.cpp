/*
 * Collects the particle systems once, then sets their start size on each resize; Interpolate has
 * no range check, so equal bounds still set a size.
 */
#include "Scripts/View/Skin/SkinResizeParticle.h"

namespace Game {

void SkinResizeParticle::OnSizeChanged(float ratio) {
  if (!references) return;
  if (!_particles) {
    _particles.emplace();
    for (Engine::ParticleSystem* p : GetComponentsInChildren<Engine::ParticleSystem>()) _particles->push_back(p);
  }
  const float size = Interpolate(references->minSize, references->maxSize, ratio);
  for (const auto& ref : *_particles)
    if (Engine::ParticleSystem* p = ref.Get()) p->main().startSize = size;
}

}  // namespace Game
