/*
 * Enable stores the target and starts the CRReveal routine, LateUpdate redraws the lines while a
 * target is set, and Disable undoes both; Awake calls Disable so the eyes start hidden.
 */
#include "Scripts/View/Skin/SkullEye.h"

#include <algorithm>
#include <cstddef>

namespace Game {

void SkullEye::Awake() { Disable(); }

void SkullEye::Disable() {
  // Stopped before the eyes are hidden, so the routine cannot switch one back on later.
  if (_enableCoroutine) StopRoutine(_enableCoroutine);
  _enableCoroutine.Reset();
  _target.Reset();
  for (const auto& eye : _eyes)
    if (Engine::SceneObject* o = eye.Get()) o->SetActive(false);
  for (const auto& line : _lineRenderers)
    if (Engine::LineRenderer* l = line.Get()) l->SetEnabled(false);
}

void SkullEye::Enable(Engine::Transform* target) {
  _target = target;
  // A new target during a reveal only redirects the lines; the eyes already shown stay.
  if (_enableCoroutine.IsRunning()) return;
  _enableCoroutine = StartRoutine(CRReveal(this));
}

Engine::Routine SkullEye::CRReveal(SkullEye* self) {
  co_await Engine::NextFrame{};
  for (std::size_t i = 0; i < self->_eyes.size(); ++i) {
    if (Engine::SceneObject* eye = self->_eyes[i].Get()) eye->SetActive(true);
    if (i < self->_lineRenderers.size())
      if (Engine::LineRenderer* line = self->_lineRenderers[i].Get()) line->SetEnabled(true);
    co_await Engine::WaitSeconds{kRevealInterval};
  }
  // The wait also follows the last eye, so three eyes clear the handle about 0.3 s after the first
  // appears.
  self->_enableCoroutine.Reset();
}

void SkullEye::LateUpdate() {
  Engine::Transform* target = _target.Get();
  if (!target) return;
  const std::size_t pairs = std::min(_eyes.size(), _lineRenderers.size());
  for (std::size_t i = 0; i < pairs; ++i) {
    Engine::SceneObject* eye = _eyes[i].Get();
    Engine::LineRenderer* line = _lineRenderers[i].Get();
    if (!eye || !line) continue;
    line->SetPosition(0, eye->transform().position());
    line->SetPosition(1, target->position());
  }
}

}  // namespace Game
