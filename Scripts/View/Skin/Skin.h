// The behaviour on every skin model: it passes the vortel's growth to the model's resize
// listeners, plays and stops the model's particle effects, and drives its animator (swallow,
// speed, end).
#pragma once

#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Rendering/Animator.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Engine/Transform.h"
#include "Scripts/View/Skin/SkinResizeListener.h"

namespace Game {

class Skin : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.Skin")

 public:
  // When the vortel resets its scales, the skin anchor's y scale follows its x scale.
  bool scaleVertical = false;
  // Where the chaos skin pulls props to.
  Engine::Ref<Engine::Transform> collectTriggerTransform;
  // Played once when a chaos skin is put on a vortel.
  Engine::Ref<Engine::ParticleSystem> transfigureVfx;
  // Restarted on each swallow.
  Engine::Ref<Engine::ParticleSystem> eatVfx;

  // The last ratio given to SetSize, as given.
  float currentSize() const { return _currentSize; }
  void SetCurrentSize(float size) { _currentSize = size; }

  // Hands the ratio to every resize listener of the model, in order.
  void SetSize(float ratio);
  void PlayFX();
  void StopFX();
  void PlayEatAnim();
  void SetAnimationSpeed(float speed);
  void PlayEndAnim();
  void PlayEndGameAnim();

 protected:
  void Awake() override;

 private:
  // The model's parts are looked up again while none were found (a model whose parts were still
  // inactive finds them later).
  void FindResizeListeners();
  void FindParticles();

  std::vector<Engine::Ref<SkinResizeListener>> _resizeListeners;
  std::vector<Engine::Ref<Engine::ParticleSystem>> _particles;
  Engine::Ref<Engine::Animator> _animator;
  float _currentSize = 0.0f;
};

}  // namespace Game
