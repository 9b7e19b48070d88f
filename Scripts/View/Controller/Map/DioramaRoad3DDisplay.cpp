/*
 * Drives one tween sequence and the material arrays of the listed renderers. Awake must run first,
 * since it builds the sequence that OnEnable restarts and OnDisable pauses. Greying takes either a
 * plain loop or a routine, and both end in SetRendererGreyStatus for each entry, so the visible
 * result is the same and only the timing differs.
 */
#include "Scripts/View/Controller/Map/DioramaRoad3DDisplay.h"

#include <utility>

#include "Platform/Engine/Ease.h"

namespace Game {

void DioramaRoad3DDisplay::Awake() {
  m_Canvas = GetComponentInChildren<Engine::Canvas>();
  _rotateSequence = Engine::Tweens::Sequence();
  // One way takes 5 seconds, so with the yoyo loop below a full swing out and back takes 10.
  _rotateSequence.Append(Engine::DOLocalRotate(transform(), kSwayEuler, kSwayDuration).SetEase(Engine::Ease::Linear));
  // Without auto-kill off, a finished or stopped sequence could be discarded and OnEnable would
  // have nothing to restart.
  _rotateSequence.SetLoops(-1, Engine::LoopType::Yoyo).SetAutoKill(false).SetUpdate(true);
  _rotateSequence.Pause();
}

void DioramaRoad3DDisplay::OnEnable() { _rotateSequence.Restart(); }

void DioramaRoad3DDisplay::OnDisable() {
  // The sequence may already have been killed during teardown, hence the check before pausing.
  if (_rotateSequence.IsActive()) _rotateSequence.Pause();
}

void DioramaRoad3DDisplay::ShowCanvas(bool show) {
  if (Engine::Canvas* c = m_Canvas.Get()) c->SetEnabled(show);
}

void DioramaRoad3DDisplay::SetGreyedOut(bool grey, bool animate, std::function<void()> onComplete) {
  if (animate) {
    // The callback is moved into the routine, which runs it after the last entry, so this branch
    // must return before the direct call below.
    m_GreyCoroutine = StartRoutine(CRGreyOut(this, grey, m_RendererInfos, std::move(onComplete)));
    return;
  }
  for (const RendererInfos& infos : m_RendererInfos) SetRendererGreyStatus(grey, &infos);
  if (onComplete) onComplete();
}

// The list is taken by value because the routine outlives the call that started it, and
// m_RendererInfos may change between two waits.
Engine::Routine DioramaRoad3DDisplay::CRGreyOut(DioramaRoad3DDisplay* self, bool grey, std::vector<RendererInfos> infos,
                                                std::function<void()> onComplete) {
  for (const RendererInfos& entry : infos) {
    self->SetRendererGreyStatus(grey, &entry);
    // The wait follows the last entry too: 10 entries at 0.05 seconds bring onComplete after about
    // half a second.
    co_await Engine::WaitSeconds{self->m_AnimationDeltaTime};
  }
  if (onComplete) onComplete();
}

void DioramaRoad3DDisplay::SetRendererGreyStatus(bool grey, const RendererInfos* infos) {
  Engine::Renderer* renderer = infos ? infos->m_Renderer.Get() : nullptr;
  if (!renderer) return;
  std::vector<std::shared_ptr<Engine::Material>> materials(renderer->sharedMaterials().size());
  // Slots beyond the saved list become null when restoring: with 3 slots and 2 saved materials,
  // the third is cleared.
  for (std::size_t i = 0; i < materials.size(); ++i)
    materials[i] = grey ? m_GreyMat : (i < infos->m_SharedMaterials.size() ? infos->m_SharedMaterials[i] : nullptr);
  renderer->SetSharedMaterials(std::move(materials));
}

}  // namespace Game
