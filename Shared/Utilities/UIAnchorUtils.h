// Classification of a UI rectangle's anchors.
#pragma once

#include "Platform/Engine/TypeName.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Shared::Utilities {

// Gives each common anchor layout a name, with one catch-all for the rest, so that callers can
// switch on a single value instead of comparing two vectors.
class UIAnchorUtils {
 public:
  enum class AnchorType {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
    Stretch = 9,
    StretchHorizontally = 10,
    StretchVertically = 11,
    Custom = 12,
  };

  // A missing rectangle is Custom.
  static AnchorType GetAnchorType(const Engine::RectTransform* rectangle);
};

}  // namespace Shared::Utilities

// Stands outside the namespace and therefore spells the type in full. The enumerators are listed
// by hand, so one added to the enum must be added here too.
ENGINE_ENUM_NAMES(Shared::Utilities::UIAnchorUtils::AnchorType, TopLeft, TopCenter, TopRight, MiddleLeft,
                  MiddleCenter, MiddleRight, BottomLeft, BottomCenter, BottomRight, Stretch, StretchHorizontally,
                  StretchVertically, Custom)
