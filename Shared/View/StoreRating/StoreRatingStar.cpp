/*
 * Shows the star lit or dark through one animator bool, leaving the look to the animator.
 */
#include "Shared/View/StoreRating/StoreRatingStar.h"

namespace Shared::View::StoreRating {

void StoreRatingStar::SetLightState(bool isLit) {
  if (Engine::Animator* a = animator.Get()) a->SetBool(IsLit, isLit);
}

}  // namespace Shared::View::StoreRating
