// Geometry of a mesh asset: vertex positions and triangles (three vertex indices each). Nothing
// draws it headless; mesh colliders read it.
#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Vector.h"

namespace Engine {

struct Mesh {
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
};

}  // namespace Engine
