/*
 * A path stores the running length at the end of each segment, and a fraction of the total is
 * turned into a segment and a place within it by binary search. Position and tangent both go
 * through Locate, and the controller advances a wrapped fraction each frame and places its object
 * from the two.
 */
#include "Platform/Engine/Splines/Spline.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

namespace Engine {

namespace {

// Keeps the fractional part, so -0.25 becomes 0.75 and 1 becomes 0; infinities and NaN become 0.
float Wrap01(float value) {
  if (!std::isfinite(value)) return 0.0f;
  const float wrapped = value - std::floor(value);
  // Rounding can carry a tiny negative value up to exactly 1.
  return wrapped >= 1.0f ? 0.0f : wrapped;
}

}  // namespace

Spline::Spline(std::vector<Vector3> points, bool closed) : _points(std::move(points)), _closed(closed) {
  // With fewer than two points _cumulative stays empty, which the evaluators test before calling
  // Locate, as it needs at least one segment.
  if (_points.size() < 2) return;
  const std::size_t segments = _closed ? _points.size() : _points.size() - 1;
  _cumulative.reserve(segments);
  for (std::size_t i = 0; i < segments; ++i) {
    _length += Vector3::Distance(PointAt(i), PointAt(i + 1));
    _cumulative.push_back(_length);
  }
}

void Spline::Locate(float t, std::size_t& segment, float& along) const {
  const float distance = Mathf::Clamp01(t) * _length;
  // With segments of length 3 and 1, _cumulative is {3, 4}. A t of 0.875 gives distance 3.5, so
  // segment 1, and along is (3.5 - 3) / 1 = 0.5.
  const auto it = std::lower_bound(_cumulative.begin(), _cumulative.end(), distance);
  segment = it == _cumulative.end() ? _cumulative.size() - 1 : static_cast<std::size_t>(it - _cumulative.begin());
  const float start = segment == 0 ? 0.0f : _cumulative[segment - 1];
  const float span = _cumulative[segment] - start;
  along = span > 0.0f ? Mathf::Clamp01((distance - start) / span) : 0.0f;
}

Vector3 Spline::EvaluatePosition(float t) const {
  if (_points.empty()) return Vector3::zero();
  if (_cumulative.empty() || _length <= 0.0f) return _points.front();
  std::size_t segment = 0;
  float along = 0.0f;
  Locate(t, segment, along);
  return Vector3::LerpUnclamped(PointAt(segment), PointAt(segment + 1), along);
}

Vector3 Spline::EvaluateTangent(float t) const {
  if (_cumulative.empty() || _length <= 0.0f) return Vector3::forward();
  std::size_t segment = 0;
  float along = 0.0f;
  Locate(t, segment, along);
  // Zero-length segments have no way of their own: take the next one that has.
  for (std::size_t i = 0; i < _cumulative.size(); ++i) {
    const std::size_t s = (segment + i) % _cumulative.size();
    const Vector3 way = PointAt(s + 1) - PointAt(s);
    if (way.sqrMagnitude() > 0.0f) return way.normalized();
  }
  return Vector3::forward();
}

void SplineController::SetPosition(float position) { _position = Wrap01(position); }

void SplineController::Update() {
  const Spline* path = _spline.get();
  if (!path) return;
  // Dividing by the length turns units into a fraction: speed 2 for 0.5 seconds on a path of
  // length 4 adds 0.25.
  if (path->length() > 0.0f) _position = Wrap01(_position + _speed * Time::deltaTime() / path->length());
  const Vector3 way = path->EvaluateTangent(_position);
  const Vector3 right = Vector3::Cross(Vector3::up(), way).normalized();
  // On a vertical stretch the cross product with up vanishes, so the world's right stands in.
  const Vector3 side = right.sqrMagnitude() > 0.0f ? right : Vector3::right();
  transform().SetPosition(path->EvaluatePosition(_position) + side * _offset);
  transform().SetRotation(Quaternion::LookRotation(_speed < 0.0f ? -way : way));
}

}  // namespace Engine
