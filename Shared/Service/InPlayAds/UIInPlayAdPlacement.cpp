/*
 * Decides once per enabling whether the placement can carry an ad: two frames later it compares
 * its rectangle with the listed ones and registers only if none overlaps. Disabling also takes the
 * name out of the registry, which makes the mediator pull its ad back.
 */
#include "Shared/Service/InPlayAds/UIInPlayAdPlacement.h"

#include "Shared/Service/InPlayAds/InPlayAdRegistry.h"
#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::Service::InPlayAds {

using Utilities::SharedUtilities;

void UIInPlayAdPlacement::OnEnable() {
  SharedUtilities::RemoveRedImage(Engine::RectTransform::Of(sceneObject()));
  _check = StartRoutine(CheckOverlap(Engine::Ref<UIInPlayAdPlacement>(this)));
}

void UIInPlayAdPlacement::OnDisable() {
  // A check still waiting would otherwise register a placement that is already gone.
  if (_check) StopRoutine(_check);
  _check.Reset();
  InPlayAdRegistry::Remove(*this);
}

Engine::Routine UIInPlayAdPlacement::CheckOverlap(Engine::Ref<UIInPlayAdPlacement> self) {
  Engine::WaitFrames twoFrames{2};
  co_await twoFrames;
  UIInPlayAdPlacement* placement = self.Get();
  if (!placement) co_return;
  // The routine is about to end, so OnDisable must not find a handle to stop.
  placement->_check.Reset();
  auto& rect = Engine::RectTransform::Of(placement->sceneObject());
  const bool overlap = SharedUtilities::IsOnScreenOverlapOneOf(rect, placement->overlapChecks);
  placement->_isOverLapOtherUis = overlap;
  if (overlap)
    SharedUtilities::RemoveRedImage(rect);
  else
    InPlayAdRegistry::Register(*placement);
}

}  // namespace Shared::Service::InPlayAds
