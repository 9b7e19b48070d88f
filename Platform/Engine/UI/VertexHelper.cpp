/*
 * Collects vertices and index triples, keeping every stored index within the vertices present when
 * it was added.
 */
#include "Platform/Engine/UI/VertexHelper.h"

namespace Engine {

void VertexHelper::Clear() {
  _vertices.clear();
  _indices.clear();
}

// All three are checked before any is stored, so no partial triple remains.
void VertexHelper::AddTriangle(int idx0, int idx1, int idx2) {
  for (int i : {idx0, idx1, idx2})
    if (i < 0 || i >= currentVertCount()) return;
  _indices.insert(_indices.end(), {idx0, idx1, idx2});
}

void VertexHelper::AddQuad(const UIVertex& v0, const UIVertex& v1, const UIVertex& v2, const UIVertex& v3) {
  const int start = currentVertCount();
  // The corners go in first, or AddTriangle would refuse them. After 4 earlier vertices the
  // triangles are (4, 5, 6) and (6, 7, 4).
  _vertices.insert(_vertices.end(), {v0, v1, v2, v3});
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

}  // namespace Engine
