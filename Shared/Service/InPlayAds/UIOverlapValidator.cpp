/*
 * Answers overlap questions by handing them to SharedUtilities, so the instance check and the
 * static helpers rest on the same geometry code; a validator with no placement set counts as
 * clear.
 */
#include "Shared/Service/InPlayAds/UIOverlapValidator.h"

#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::Service::InPlayAds {

using Utilities::SharedUtilities;

bool UIOverlapValidator::Validate() const {
  if (!placement) return true;
  return !SharedUtilities::IsOnScreenOverlapOneOf(*placement, otherRects);
}

bool UIOverlapValidator::AreRectTransformsOverlapping(const Engine::RectTransform& rect1,
                                                      const Engine::RectTransform& rect2) {
  return SharedUtilities::IsOnScreenOverlap(rect1, rect2);
}

Engine::Rect UIOverlapValidator::GetWorldRect(const Engine::RectTransform& rect) {
  return SharedUtilities::ToWorldRect(rect);
}

}  // namespace Shared::Service::InPlayAds
