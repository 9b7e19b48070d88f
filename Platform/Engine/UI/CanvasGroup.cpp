/*
 * Combines group settings by walking from an object up to the root on each query, with nothing
 * cached, so a changed group or parent shows in the next answer. Selectables are the exception:
 * they are told when interactability may have changed, through NotifySelectables.
 */
#include "Platform/Engine/UI/CanvasGroup.h"

#include <cmath>

#include "Platform/Engine/UI/Selectable.h"

namespace Engine {

namespace {

// Calls `visit` with every enabled group on the object and its ancestors; stops when it returns false.
template <class F>
void ForEachGroup(const SceneObject& object, F&& visit) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    for (CanvasGroup* g : t->sceneObject().GetComponents<CanvasGroup>())
      if (g->enabled() && !visit(*g)) return;
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
  if (!std::isnan(alpha)) _alpha = Mathf::Clamp01(alpha);
}

void CanvasGroup::SetInteractable(bool interactable) {
  // Setting the same value again skips the search through the subtree.
  if (_interactable == interactable) return;
  _interactable = interactable;
  NotifySelectables();
}

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
  float alpha = 1.0f;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    // Two nested groups at 0.5 give 0.25. Returning true keeps the walk going to the root.
    alpha *= g._alpha;
    return true;
  });
  return alpha;
}

bool CanvasGroup::EffectiveInteractable(const SceneObject& object) {
  bool interactable = true;
  // The assignment is also the return value, so the first group that is not interactable ends the
  // walk with false as the answer.
  ForEachGroup(object, [&](const CanvasGroup& g) { return interactable = g._interactable; });
  return interactable;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const SceneObject& object) {
  bool blocks = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return blocks = g._blocksRaycasts; });
  return blocks;
}

void CanvasGroup::NotifySelectables() {
  for (Selectable* s : GetComponentsInChildren<Selectable>()) s->OnCanvasGroupChanged();
}

}  // namespace Engine
