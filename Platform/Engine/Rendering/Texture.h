// A texture as a named handle with its size in pixels; no pixels are held. A shared asset held by
// std::shared_ptr.
#pragma once

#include <string>

namespace Engine {

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
};

}  // namespace Engine
