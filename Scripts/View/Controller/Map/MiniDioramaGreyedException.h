// A part of a mini diorama meant to keep its own look when the diorama greys out. The grey-out
// walks these without acting on them.
#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Rendering/Renderer.h"

namespace Game {

struct MiniDioramaGreyedException {
  Engine::Ref<Engine::Renderer> m_Renderer;
};

}  // namespace Game
