// Paths through points in world space, and the behaviour that carries its object along one. A path
// is read by the fraction of its length travelled (0 its first point, 1 its last).
#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Vector.h"

namespace Engine {

class Spline {
 public:
  Spline() = default;
  // A closed path runs from its last point back to its first.
  explicit Spline(std::vector<Vector3> points, bool closed = false);

  const std::vector<Vector3>& points() const { return _points; }
  bool closed() const { return _closed; }
  float length() const { return _length; }
  // The point at that fraction of the length (clamped to 0..1); the origin for a path without points.
  Vector3 EvaluatePosition(float t) const;
  // The unit direction of travel there; forward where the path has no extent.
  Vector3 EvaluateTangent(float t) const;

 private:
  // The segment holding fraction t and how far along it, 0..1.
  void Locate(float t, std::size_t& segment, float& along) const;
  Vector3 PointAt(std::size_t index) const { return _points[index % _points.size()]; }

  std::vector<Vector3> _points;
  bool _closed = false;
  std::vector<float> _cumulative;  // length up to the end of each segment
  float _length = 0.0f;
};

// Moves its object along its path every frame at `speed` world units a second (backwards when
// negative), wrapping at either end, facing the way it travels. It keeps `offset` units to the
// right of the path's own direction, so a lane stays a lane whichever way it is walked. Without a
// path it leaves the object alone.
class SplineController : public Behaviour {
  ENGINE_COMPONENT("Engine.SplineController")

 public:
  const std::shared_ptr<const Spline>& spline() const { return _spline; }
  void SetSpline(std::shared_ptr<const Spline> spline) { _spline = std::move(spline); }
  // The fraction of the path travelled, 0..1; other values wrap into it.
  float position() const { return _position; }
  void SetPosition(float position);
  float speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  float offset() const { return _offset; }
  void SetOffset(float offset) { _offset = offset; }

 protected:
  void Update() override;

 private:
  std::shared_ptr<const Spline> _spline;
  float _position = 0.0f;
  float _speed = 0.0f;
  float _offset = 0.0f;
};

}  // namespace Engine
