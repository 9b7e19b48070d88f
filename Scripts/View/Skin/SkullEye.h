// The vortel's hunt eyes: enabled on a target, it reveals its eyes one after another and draws a
// line from each eye to the target until it is disabled.
#pragma once

#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Rendering/LineRenderer.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Transform.h"

namespace Game {

class SkullEye : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.SkullEye")

 public:
  // Seconds between two eyes of the reveal.
  static constexpr float kRevealInterval = 0.1f;

  // Set by the model's template; the line renderers pair with the eyes by index and
  // hold two points each.
  Engine::Ref<Engine::Transform> _head;
  std::vector<Engine::Ref<Engine::SceneObject>> _eyes;
  std::vector<Engine::Ref<Engine::LineRenderer>> _lineRenderers;

  Engine::Transform* target() const { return _target.Get(); }
  // Starts the reveal unless one runs; the lines follow the target from then on.
  void Enable(Engine::Transform* target);
  // Stops the reveal, forgets the target, hides the eyes and their lines.
  void Disable();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  static Engine::Routine CRReveal(SkullEye* self);

  Engine::Ref<Engine::Transform> _target;
  Engine::RoutineHandle _enableCoroutine;
};

}  // namespace Game
