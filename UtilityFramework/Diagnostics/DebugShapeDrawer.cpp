/*
 * Builds simple shapes out of the engine's debug lines and rays, while the two marker methods that
 * draw go through gizmos instead. The rectangle methods share Outline, and OrWhite supplies a
 * visible colour where a method uses it. Nothing is stored here, but the gizmo methods change the
 * engine's current gizmo colour or matrix.
 */
#include "UtilityFramework/Diagnostics/DebugShapeDrawer.h"

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Rendering/Debug.h"
#include "UtilityFramework/Extensions/ColorExtension.h"

using Engine::Color;
using Engine::Debug;
using Engine::Vector3;

namespace {

// Compared with squared lengths, so directions shorter than about 0.00001 count as zero.
constexpr float kTiny = 1e-10f;

Color OrWhite(Color c) { return ColorExtension::IsNoColor(c) ? Color::white() : c; }

// The outline of the rectangle around position, at the z of the box's +z face.
void Outline(Vector3 position, Vector3 size, Color color) {
  const float x0 = position.x - size.x / 2, x1 = position.x + size.x / 2;
  const float y0 = position.y - size.y / 2, y1 = position.y + size.y / 2;
  const float z = position.z + size.z / 2;
  // Corners in order around the rectangle, from the top right through the top left, so each line
  // starts where the last one ended.
  const Vector3 a{x1, y1, z}, b{x0, y1, z}, c{x0, y0, z}, d{x1, y0, z};
  Debug::DrawLine(a, b, color);
  Debug::DrawLine(b, c, color);
  Debug::DrawLine(c, d, color);
  Debug::DrawLine(d, a, color);
}

}  // namespace

void DebugShapeDrawer::DrawArrow(Vector3 origin, Vector3 direction, float arrowLength, float /*arrowHeadLength*/,
                                 Color color) {
  if (direction.sqrMagnitude() < kTiny) return;
  // Normalizing makes arrowLength the whole length, whatever the size of direction.
  Debug::DrawRay(origin, direction.normalized() * arrowLength, OrWhite(color));
}

void DebugShapeDrawer::DrawCross(Vector3 spot, float crossSize, Color color) {
  const float s = crossSize;
  const Color c = OrWhite(color);
  // Each stroke starts half a size from the centre and runs a full size in x and y, so the two
  // cross at spot. With size 2 the first goes from (-1, -1) to (1, 1) around it.
  Debug::DrawRay(spot + Vector3{-s / 2, -s / 2, 0}, Vector3{s, s, 0}, c);
  Debug::DrawRay(spot + Vector3{-s / 2, s / 2, 0}, Vector3{s, -s, 0}, c);
}

void DebugShapeDrawer::DrawArrowEnd(Vector3 arrowEndPosition, Vector3 direction, Color color, float arrowHeadLength,
                                    float arrowHeadAngle) {
  // A zero direction gives no facing to turn the head to.
  if (direction.sqrMagnitude() < kTiny) return;
  const Engine::Quaternion facing = Engine::Quaternion::LookRotation(direction);
  const Vector3 back{0, 0, -1};
  // The head sits at the far end of direction, not at arrowEndPosition itself.
  const Vector3 tip = arrowEndPosition + direction;
  // Four barbs, tilted up, down, left and right. Each starts as straight back along the arrow, is
  // turned by the head angle in the arrow's own frame, and only then rotated to face direction;
  // swapping the two rotations would tilt about the world axes.
  for (const Engine::Quaternion turn :
       {Engine::Quaternion::Euler(arrowHeadAngle, 0, 0), Engine::Quaternion::Euler(-arrowHeadAngle, 0, 0),
        Engine::Quaternion::Euler(0, arrowHeadAngle, 0), Engine::Quaternion::Euler(0, -arrowHeadAngle, 0)})
    Debug::DrawRay(tip, (facing * turn * back) * arrowHeadLength, color);
}

void DebugShapeDrawer::DrawRectangle(Engine::Rect /*rectangle*/, Color /*color*/) {}

void DebugShapeDrawer::DrawRectangle(Vector3 position, Vector3 size, Color color) {
  Outline(position, size, OrWhite(color));
}

// An octahedron with its three axes: 3 lines through the centre, 8 from the poles to the sides and
// 4 around the middle, 15 in all. Size is the distance from the centre to each tip, so the shape
// is twice that wide.
void DebugShapeDrawer::DrawPoint(Vector3 position, float size, Color color) {
  const Color c = OrWhite(color);
  const Vector3 up = position + Vector3::up() * size, down = position - Vector3::up() * size;
  const Vector3 right = position + Vector3::right() * size, left = position - Vector3::right() * size;
  const Vector3 forward = position + Vector3::forward() * size, back = position - Vector3::forward() * size;
  Debug::DrawLine(up, down, c);
  Debug::DrawLine(right, left, c);
  Debug::DrawLine(forward, back, c);
  for (const Vector3& pole : {up, down})
    for (const Vector3& side : {right, left, forward, back}) Debug::DrawLine(pole, side, c);
  for (const Vector3& end : {forward, back})
    for (const Vector3& side : {right, left}) Debug::DrawLine(end, side, c);
}

void DebugShapeDrawer::DrawRay(Engine::Ray ray, float length, Color color, float duration, bool depthTest) {
  // Length multiplies the direction as the ray holds it, so it is a distance only for a unit
  // direction.
  Debug::DrawRay(ray.origin, ray.direction * length, OrWhite(color), duration, depthTest);
}

void DebugShapeDrawer::DrawMarkerPoint(Vector3 position, float size, Color color) {
  // The colour stays set for gizmos drawn afterwards.
  Engine::Gizmos::SetColor(color);
  Engine::Gizmos::DrawWireSphere(position, size);
}

void DebugShapeDrawer::DrawBoundsMarker(Engine::Bounds /*bounds*/, Color /*color*/) {}

void DebugShapeDrawer::DrawSolidRectangle(Vector3 /*position*/, Vector3 /*size*/, Color /*borderColor*/,
                                          Color /*solidColor*/) {}

// Passes the colour on as given, without DrawRectangle's fallback to white.
void DebugShapeDrawer::DrawCube(Vector3 position, Color color, Vector3 size) { Outline(position, size, color); }

void DebugShapeDrawer::DrawMarkerCube(const Engine::Transform& transform, Vector3 offset, Vector3 cubeSize,
                                      bool wireOnly) {
  // Puts offset and size in the object's local space: at a scale of 2, a cube of size 1 appears 2
  // units wide. The matrix stays in force for later gizmos.
  Engine::Gizmos::SetMatrix(transform.localToWorldMatrix());
  if (wireOnly)
    Engine::Gizmos::DrawWireCube(offset, cubeSize);
  else
    Engine::Gizmos::DrawCube(offset, cubeSize);
}
