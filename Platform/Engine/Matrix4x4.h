// A 4x4 matrix for transforms and projections, column vectors, element m[row][column].
#pragma once

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector.h"

namespace Engine {

struct Matrix4x4 {
  float m[4][4] = {{0}};

  static Matrix4x4 identity();
  static Matrix4x4 zero() { return {}; }
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 v);
  static Matrix4x4 Rotate(Quaternion q);
  static Matrix4x4 Scale(Vector3 v);
  // Projection with a vertical field of view in degrees, mapping view space (camera looks along
  // +z) to clip space with depth -1..1.
  static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  float operator()(int row, int col) const { return m[row][col]; }
  float& operator()(int row, int col) { return m[row][col]; }
  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector4 operator*(Vector4 v) const;

  Vector3 MultiplyPoint(Vector3 p) const;      // with the projective divide
  Vector3 MultiplyPoint3x4(Vector3 p) const;   // affine part only
  Vector3 MultiplyVector(Vector3 v) const;     // rotation and scale only
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  Vector4 GetColumn(int i) const { return {m[0][i], m[1][i], m[2][i], m[3][i]}; }
  Vector4 GetRow(int i) const { return {m[i][0], m[i][1], m[i][2], m[i][3]}; }
};

}  // namespace Engine
