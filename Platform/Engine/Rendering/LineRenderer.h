// Draws a polyline through its positions, with widths and colours running from start to end.
// Positions are in world space unless useWorldSpace is off (then in the object's space).
#pragma once

#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Rendering/Renderer.h"

namespace Engine {

class LineRenderer : public Renderer {
  ENGINE_COMPONENT("Engine.LineRenderer")

 public:
  int positionCount() const { return static_cast<int>(_positions.size()); }
  // New positions are at the origin; a negative count reads as 0.
  void SetPositionCount(int count);
  // An index outside 0..positionCount-1 is refused with an error in the log (and reads as zero).
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  const std::vector<Vector3>& GetPositions() const { return _positions; }
  void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }

  bool useWorldSpace() const { return _useWorldSpace; }
  void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
  float startWidth() const { return _startWidth; }
  void SetStartWidth(float width) { _startWidth = width; }
  float endWidth() const { return _endWidth; }
  void SetEndWidth(float width) { _endWidth = width; }
  Color startColor() const { return _startColor; }
  void SetStartColor(Color color) { _startColor = color; }
  Color endColor() const { return _endColor; }
  void SetEndColor(Color color) { _endColor = color; }

  // The box around the positions (world-space positions are not moved by the transform).
  Bounds bounds() const override;

 protected:
  Bounds ContentBounds() const override;

 private:
  bool InRange(int index, const char* call) const;

  std::vector<Vector3> _positions;
  bool _useWorldSpace = true;
  float _startWidth = 1.0f;
  float _endWidth = 1.0f;
  Color _startColor = Color::white();
  Color _endColor = Color::white();
};

}  // namespace Engine
