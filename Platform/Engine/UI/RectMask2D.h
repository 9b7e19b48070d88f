// Clips the elements below it to its rectangle: a scroll view's viewport. Clipped parts take no
// raycasts, so a list's rows scrolled out of view cannot be tapped.
#pragma once

#include "Platform/Engine/Behaviour.h"

namespace Engine {

class RectMask2D : public Behaviour {
  ENGINE_COMPONENT("Engine.RectMask2D")
};

}  // namespace Engine
