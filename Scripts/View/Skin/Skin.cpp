/*
 * Forwards size, effect and animation calls to the parts found under the skin model. Listeners and
 * particle systems are looked up on first use and kept as references, the animator once in Awake;
 * a part that is gone is skipped.
 */
#include "Scripts/View/Skin/Skin.h"

#include "Scripts/Define/Define.h"

namespace Game {

void Skin::Awake() { _animator = GetComponentInChildren<Engine::Animator>(); }

void Skin::FindResizeListeners() {
  // Once one listener is found the list is final, so listeners added to the model later are not
  // told of size changes.
  if (!_resizeListeners.empty()) return;
  for (SkinResizeListener* listener : GetComponentsInChildren<SkinResizeListener>())
    _resizeListeners.push_back(listener);
}

void Skin::FindParticles() {
  if (!_particles.empty()) return;
  for (Engine::ParticleSystem* particle : GetComponentsInChildren<Engine::ParticleSystem>())
    _particles.push_back(particle);
}

void Skin::SetSize(float ratio) {
  FindResizeListeners();
  for (const auto& ref : _resizeListeners)
    if (SkinResizeListener* listener = ref.Get()) listener->OnSizeChanged(ratio);
  // Stored last, so a listener that reads currentSize() during the call still sees the previous
  // ratio.
  _currentSize = ratio;
}

void Skin::PlayFX() {
  FindParticles();
  for (const auto& ref : _particles)
    if (Engine::ParticleSystem* particle = ref.Get()) particle->Play();
}

void Skin::StopFX() {
  FindParticles();
  for (const auto& ref : _particles)
    if (Engine::ParticleSystem* particle = ref.Get()) particle->Stop();
}

void Skin::PlayEatAnim() {
  if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(Define::AnimationHash::EAT_HASH);
  if (Engine::ParticleSystem* vfx = eatVfx.Get()) {
    // A system that only stopped emitting still counts as playing and would not start again.
    vfx->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    vfx->Play();
  }
}

void Skin::SetAnimationSpeed(float speed) {
  if (Engine::Animator* animator = _animator.Get()) animator->SetFloat(Define::AnimationHash::SPEED_HASH, speed);
}

void Skin::PlayEndAnim() {
  if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(Define::AnimationHash::END_HASH);
}

// Fires the same trigger as PlayEndAnim.
void Skin::PlayEndGameAnim() {
  if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(Define::AnimationHash::END_HASH);
}

}  // namespace Game
