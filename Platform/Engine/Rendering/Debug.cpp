/*
 * Records debug lines and gizmos in a module of the current runtime. Each draw call builds a
 * DebugShape, Add stamps it with frame and time, and EndOfFrame drops the expired ones. The gizmo
 * colour and matrix sit in the same module and are copied into each gizmo as it is drawn, so
 * changing them later leaves recorded shapes alone.
 */
#include "Platform/Engine/Rendering/Debug.h"

#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Time.h"

namespace Engine {

namespace {

struct DebugState final : RuntimeModule {
  explicit DebugState(Runtime&) {}

  void EndOfFrame() override {
    const int frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    // Both tests must pass. The frame test protects a shape of duration 0, whose time has already
    // run out in the frame it was drawn. One drawn at 2.0 for 0.5 seconds expires once the time
    // reaches 2.5.
    std::erase_if(shapes, [&](const DebugShape& s) { return s.frame < frame && s.time + s.duration <= now; });
  }

  std::vector<DebugShape> shapes;
  Color gizmoColor = Color::white();
  Matrix4x4 gizmoMatrix = Matrix4x4::identity();
};

DebugState& State() { return Runtime::Current().Module<DebugState>(); }

void Add(DebugShape shape) {
  // Replaces the 0 and 0.0 that callers pass as placeholders.
  shape.frame = Time::frameCount();
  shape.time = Time::timeAsDouble();
  State().shapes.push_back(shape);
}

void AddGizmo(DebugShapeKind kind, Vector3 start, Vector3 end, Vector3 size, float radius) {
  // Values follow the member order of DebugShape, so reordering its fields means changing this
  // list. Positions are stored untransformed, beside the matrix.
  Add({kind, start, end, size, radius, State().gizmoColor, 0.0f, true, 0, 0.0, true, State().gizmoMatrix});
}

}  // namespace

void Debug::DrawLine(Vector3 start, Vector3 end, Color color, float duration) {
  Add({DebugShapeKind::Line, start, end, {}, 0.0f, color, duration, false, 0, 0.0, true, Matrix4x4::identity()});
}

void Debug::DrawRay(Vector3 start, Vector3 direction, Color color, float duration, bool depthTest) {
  Add({DebugShapeKind::Ray,
       start,
       start + direction,
       {},
       0.0f,
       color,
       duration,
       false,
       0,
       0.0,
       depthTest,
       Matrix4x4::identity()});
}

Color Gizmos::color() { return State().gizmoColor; }
void Gizmos::SetColor(Color color) { State().gizmoColor = color; }
Matrix4x4 Gizmos::matrix() { return State().gizmoMatrix; }
void Gizmos::SetMatrix(const Matrix4x4& matrix) { State().gizmoMatrix = matrix; }
void Gizmos::DrawLine(Vector3 from, Vector3 to) { AddGizmo(DebugShapeKind::Line, from, to, {}, 0.0f); }
void Gizmos::DrawRay(Vector3 from, Vector3 direction) {
  AddGizmo(DebugShapeKind::Ray, from, from + direction, {}, 0.0f);
}
void Gizmos::DrawSphere(Vector3 center, float radius) { AddGizmo(DebugShapeKind::Sphere, center, {}, {}, radius); }
void Gizmos::DrawWireSphere(Vector3 center, float radius) {
  AddGizmo(DebugShapeKind::WireSphere, center, {}, {}, radius);
}
void Gizmos::DrawCube(Vector3 center, Vector3 size) { AddGizmo(DebugShapeKind::Cube, center, {}, size, 0.0f); }
void Gizmos::DrawWireCube(Vector3 center, Vector3 size) { AddGizmo(DebugShapeKind::WireCube, center, {}, size, 0.0f); }

// This is the live list: drawing, Clear or the end of a frame can invalidate iterators into it.
const std::vector<DebugShape>& DebugDrawing::shapes() { return State().shapes; }
void DebugDrawing::Clear() { State().shapes.clear(); }

}  // namespace Engine
