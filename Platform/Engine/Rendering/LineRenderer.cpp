/*
 * Guards indexed access to the line's points and works out the box around them.
 */
#include "Platform/Engine/Rendering/LineRenderer.h"

#include <string>

#include "Platform/Engine/Log.h"

namespace Engine {

// Growing keeps the existing points; shrinking drops them from the end.
void LineRenderer::SetPositionCount(int count) { _positions.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }

bool LineRenderer::InRange(int index, const char* call) const {
  if (index >= 0 && index < positionCount()) return true;
  Log::Error(std::string("LineRenderer.") + call + ": index " + std::to_string(index) + " is out of bounds (" +
             std::to_string(positionCount()) + " positions)");
  return false;
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (InRange(index, "SetPosition")) _positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return InRange(index, "GetPosition") ? _positions[static_cast<std::size_t>(index)] : Vector3::zero();
}

Bounds LineRenderer::ContentBounds() const {
  if (_positions.empty()) return {};
  // Starts at the first point, because a box begun at the origin would always include it: x values
  // 5 and 7 must span 5 to 7.
  Bounds box(_positions.front(), Vector3::zero());
  for (Vector3 p : _positions) box.Encapsulate(p);
  return box;
}

// World-space points are already in place, so their box is returned without the base class's
// handling.
Bounds LineRenderer::bounds() const { return _useWorldSpace ? localBounds() : Renderer::bounds(); }

}  // namespace Engine
