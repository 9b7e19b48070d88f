// The mesh a UI graphic draws: vertices with position (in the element's local space), colour and
// texture coordinates, and triangles as index triples.
#pragma once

#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Vector.h"

namespace Engine {

struct UIVertex {
  Vector3 position;
  Color32 color;
  Vector2 uv0;
};

class VertexHelper {
 public:
  void Clear();
  int currentVertCount() const { return static_cast<int>(_vertices.size()); }
  int currentIndexCount() const { return static_cast<int>(_indices.size()); }
  void AddVert(Vector3 position, Color32 color, Vector2 uv0) { _vertices.push_back({position, color, uv0}); }
  // A triangle naming a vertex that does not exist is refused.
  void AddTriangle(int idx0, int idx1, int idx2);
  // Four corners in order around the quad, as two triangles (0, 1, 2) and (2, 3, 0).
  void AddQuad(const UIVertex& v0, const UIVertex& v1, const UIVertex& v2, const UIVertex& v3);

  const std::vector<UIVertex>& vertices() const { return _vertices; }
  const std::vector<int>& indices() const { return _indices; }

 private:
  std::vector<UIVertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace Engine
