// Marks a part of a mini diorama meant to keep its own look when the diorama greys out. It has no
// members, and the grey-out walks the list of them without acting on it.
#pragma once

#include "Platform/Engine/Behaviour.h"

namespace Game {

class MiniDioramaGreyedException : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.MiniDioramaGreyedException")
};

}  // namespace Game
