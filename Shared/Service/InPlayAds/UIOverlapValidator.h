// Tells whether a placement's rectangle is clear of a set of other rectangles on the screen.
// Overlap is strict: shared edges do not count, and an inactive rectangle never overlaps.
#pragma once

#include <vector>

#include "Platform/Engine/Geometry.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Shared/Core/IoC/SharedBehaviour.h"

namespace Shared::Service::InPlayAds {

class UIOverlapValidator : public Core::IoC::SharedBehaviour {
  ENGINE_COMPONENT("Shared.Service.InPlayAds.UIOverlapValidator")

 public:
  // Editor-set.
  Engine::RectTransform* placement = nullptr;
  std::vector<Engine::RectTransform*> otherRects;

  // True when `placement` overlaps none of `otherRects`.
  bool Validate() const;

  static bool AreRectTransformsOverlapping(const Engine::RectTransform& rect1, const Engine::RectTransform& rect2);
  // From world corner 0, with the width and height to corner 2.
  static Engine::Rect GetWorldRect(const Engine::RectTransform& rect);
};

}  // namespace Shared::Service::InPlayAds
