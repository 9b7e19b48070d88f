// A camera setting record kept with the scene data; nothing uses it.
#pragma once

namespace Game {

struct CameraConfig {
  bool alternativeZoom = false;
  float angle = 0.0f;
};

}  // namespace Game
