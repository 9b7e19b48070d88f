// A vortel's name and pictures.
#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Rendering/Sprite.h"

namespace Game {

struct PlayerProfile {
  std::string m_Name;
  std::shared_ptr<Engine::Sprite> m_ProfilePicture;
  std::shared_ptr<Engine::Sprite> m_Flag;
};

}  // namespace Game
