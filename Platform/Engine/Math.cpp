/*
 * Implements the heavier maths behind the vector, quaternion, matrix and colour types. Rotations
 * are quaternions with w as the scalar part, built from angles, axes or directions, and most
 * builders end in or fall back on Normalize, FromToRotation or AngleAxis. Matrices are indexed row
 * then column and multiply column vectors, so the translation sits in column 3. Degenerate input
 * such as zero lengths or parallel directions is caught before a division and given a fixed
 * answer. Angles are in degrees in the quaternion methods but in radians in
 * Vector3::RotateTowards.
 */
#include <fmt/format.h>

#include <array>
#include <cmath>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Matrix4x4.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector.h"

namespace Engine {

namespace {

// An addition overflows only when both operands have the same sign, so the sign of b tells which
// limit was passed: the maximum plus 1 stays at the maximum.
int SaturatingAdd(int a, int b) {
  int r;
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  return r;
}

// Subtracting a negative b can only overflow upwards, hence the test is the reverse of the one in
// SaturatingAdd: 0 minus the lowest int gives the highest.
int SaturatingSub(int a, int b) {
  int r;
  if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  return r;
}

// Brings an angle into 0 up to, but not including, 360. fmod keeps the sign, so -90 stays -90 and
// then becomes 270.
float NormalizeAngle(float deg) {
  float a = std::fmod(deg, 360.0f);
  if (a < 0.0f) a += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360, which this turns into 0.
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

// Ken Perlin's improved noise permutation.
constexpr std::array<int, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
// The low three bits of the hash pick one of eight gradients, and the result is its dot product
// with (x, y). Hash 5 swaps the axes and negates the first, giving 2x - y.
float Grad(int hash, float x, float y) {
  int h = hash & 7;
  float u = h < 4 ? x : y;
  float v = h < 4 ? y : x;
  return ((h & 1) ? -u : u) + ((h & 2) ? -2.0f * v : 2.0f * v);
}

}  // namespace

// Blends the gradients of the four corners of the cell around the point. On whole coordinates
// every offset that counts is zero, so the result is exactly 0.5. The pattern repeats every 256
// units on each axis.
float Mathf::PerlinNoise(float x, float y) {
  auto perm = [](int i) { return kPermutation[static_cast<std::size_t>(i & 255)]; };
  float fx = std::floor(x), fy = std::floor(y);
  // fmod comes before the cast so that a huge coordinate still fits an int; the mask then wraps
  // negatives, -1 to 255.
  int xi = static_cast<int>(std::fmod(fx, 256.0f)) & 255;
  int yi = static_cast<int>(std::fmod(fy, 256.0f)) & 255;
  float xf = x - fx, yf = y - fy;
  float u = Fade(xf), v = Fade(yf);
  int aa = perm(perm(xi) + yi), ab = perm(perm(xi) + yi + 1);
  int ba = perm(perm(xi + 1) + yi), bb = perm(perm(xi + 1) + yi + 1);
  float x1 = LerpUnclamped(Grad(aa, xf, yf), Grad(ba, xf - 1.0f, yf), u);
  float x2 = LerpUnclamped(Grad(ab, xf, yf - 1.0f), Grad(bb, xf - 1.0f, yf - 1.0f), u);
  // The gradients are longer than 1, so the blend can leave -1..1 and the mapped value needs the
  // clamp.
  return Clamp01((LerpUnclamped(x1, x2, v) + 1.0f) * 0.5f);
}

std::string Vector2::ToString() const { return fmt::format("({:.2f}, {:.2f})", x, y); }
std::string Vector3::ToString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f})", x, y, z); }
std::string Quaternion::ToString() const { return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", x, y, z, w); }
std::string Color::ToString() const { return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", r, g, b, a); }

Vector2Int Vector2Int::operator+(Vector2Int o) const { return {SaturatingAdd(x, o.x), SaturatingAdd(y, o.y)}; }
Vector2Int Vector2Int::operator-(Vector2Int o) const { return {SaturatingSub(x, o.x), SaturatingSub(y, o.y)}; }

// Turns the direction and blends the length separately: halfway from (1, 0, 0) to (0, 3, 0) is 45
// degrees round with length 2, about (1.41, 1.41, 0).
Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
  t = Mathf::Clamp01(t);
  float ma = a.magnitude(), mb = b.magnitude();
  // A vector this short has no usable direction, so the blend is linear.
  if (ma < 1e-6f || mb < 1e-6f) return LerpUnclamped(a, b, t);
  Vector3 na = a / ma, nb = b / mb;
  float dot = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
  float theta = std::acos(dot) * t;
  // The part of nb at right angles to na; normalised, it spans the plane of rotation together with
  // na.
  Vector3 rel = (nb - na * dot);
  // Parallel or opposite directions leave no plane to turn in.
  if (rel.sqrMagnitude() < 1e-12f) return LerpUnclamped(a, b, t);
  rel = rel.normalized();
  Vector3 dir = na * std::cos(theta) + rel * std::sin(theta);
  return dir * Mathf::LerpUnclamped(ma, mb, t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
  float mc = current.magnitude(), mt = target.magnitude();
  if (mc < 1e-6f || mt < 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
  float angle = std::acos(Mathf::Clamp(Dot(current / mc, target / mt), -1.0f, 1.0f));
  float newMag = Mathf::MoveTowards(mc, mt, maxMagnitudeDelta);
  if (angle < 1e-6f) return (target / mt) * newMag;
  // The fraction of the way allowed in this step: with 90 degrees between the vectors and a limit
  // of 30 degrees in radians, t is 1/3. The cap at 1 prevents passing the target.
  float t = Mathf::Min(1.0f, maxRadiansDelta / angle);
  return Slerp(current / mc, target / mt, t).normalized() * newMag;
}

// Moves like a critically damped spring. The velocity is carried from call to call, so the caller
// must keep it and pass the same variable each time.
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
  // Keeps the division below away from zero.
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates exp(-x) without calling it: for x = 1 it gives 0.3683 against 0.3679.
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector3 change = current - target;
  Vector3 original = target;
  float maxChange = maxSpeed * smoothTime;
  // Limits the speed by shortening the gap: a far target is replaced by a nearer point on the same
  // line, while the real one stays in `original`.
  change = ClampMagnitude(change, maxChange);
  target = current - change;
  Vector3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * e;
  Vector3 output = target + (change + temp) * e;
  // Positive when the output has gone past the real target as seen from the start; it then stops
  // on the target with no velocity left.
  if (Dot(original - current, output - original) > 0.0f) {
    output = original;
    velocity = (output - original) / deltaTime;
  }
  return output;
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  float hx = xDeg * Mathf::Deg2Rad * 0.5f, hy = yDeg * Mathf::Deg2Rad * 0.5f, hz = zDeg * Mathf::Deg2Rad * 0.5f;
  Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
  Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
  Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
  // Read from right to left for a vector: it turns about z first, then x, then y. eulerAngles
  // relies on this order.
  return qy * qx * qz;
}

// The axis need not have unit length. One that normalises to zero gives no rotation.
Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
  Vector3 n = axis.normalized();
  if (n.sqrMagnitude() == 0.0f) return identity();
  float h = angleDeg * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Normalize(Quaternion q) {
  float m = std::sqrt(Dot(q, q));
  // Too short to divide by, so it counts as no rotation.
  if (m < Mathf::Epsilon) return identity();
  return {q.x / m, q.y / m, q.z / m, q.w / m};
}

namespace {

// Rotation matrix (columns are the rotated axes) to quaternion.
Quaternion FromBasis(Vector3 c0, Vector3 c1, Vector3 c2) {
  float m00 = c0.x, m10 = c0.y, m20 = c0.z;
  float m01 = c1.x, m11 = c1.y, m21 = c1.z;
  float m02 = c2.x, m12 = c2.y, m22 = c2.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch divides by four times a component that is well away from zero in that case. The
  // identity has trace 3, so s is 4 and w is 1; a half turn about x has trace -1 and takes the
  // next branch, with x = 1.
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Quaternion::Normalize(q);
}

}  // namespace

// Forward is met exactly, while up is only a hint: y becomes up made perpendicular to forward.
Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 z = forward.normalized();
  if (z.sqrMagnitude() == 0.0f) return identity();
  Vector3 x = Vector3::Cross(up, z);
  // Up is zero or lies along forward, so it cannot fix the roll.
  if (x.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), z);
  x = x.normalized();
  Vector3 y = Vector3::Cross(z, x);
  return FromBasis(x, y, z);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.normalized(), b = to.normalized();
  if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
  float d = Vector3::Dot(a, b);
  if (d >= 1.0f - 1e-6f) return identity();
  if (d <= -1.0f + 1e-6f) {
    // For opposite vectors any axis perpendicular to `a` gives a valid half turn. Right is tried
    // first, and up serves when `a` itself lies along right.
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(a, b);
  // Normalising (cross, 1 + dot) gives the half angle without trigonometry: at 90 degrees the
  // cross has length 1 and w is 1, so both become 0.707.
  return Normalize({c.x, c.y, c.z, 1.0f + d});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped.
  float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
  // The dot product gives the cosine of half the angle, hence the doubling. Differences below
  // about 0.16 degrees count as zero.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  // Negating b keeps its rotation but makes the blend take the shorter way round.
  if (d < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // At small angles the sine below nears zero, so a normalised linear blend is used instead.
  if (d > 0.9995f) {
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
  }
  float theta = std::acos(d);
  float s = std::sin(theta);
  float wa = std::sin((1.0f - t) * theta) / s, wb = std::sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

// Cheaper than Slerp and with the same end points, but the turn does not run at an even speed.
Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  // Also avoids dividing by zero below; it lands exactly on `to`.
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

// Gives the same result as q * v * inverse(q) with two cross products, provided the quaternion has
// unit length. A quarter turn about z takes (1, 0, 0) to (0, 1, 0).
Vector3 Quaternion::operator*(Vector3 v) const {
  Vector3 u{x, y, z};
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

// Undoes Euler by reading the needed rotation matrix entries. Each angle comes back in 0..360, so
// an x of -30 reads as 330.
Vector3 Quaternion::eulerAngles() const {
  Quaternion q = Normalize(*this);
  float m12 = 2.0f * (q.y * q.z - q.w * q.x);
  float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
  float ex, ey, ez;
  if (std::fabs(sx) < 0.9999999f) {
    float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    ex = std::asin(sx);
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // With x at plus or minus 90 degrees, y and z turn about the same line and cannot be told
    // apart, so z is set to 0 and y takes the whole turn.
    float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    ex = sx > 0.0f ? Mathf::PI / 2.0f : -Mathf::PI / 2.0f;
    ey = std::atan2(-m20, m00);
    ez = 0.0f;
  }
  return {NormalizeAngle(ex * Mathf::Rad2Deg), NormalizeAngle(ey * Mathf::Rad2Deg), NormalizeAngle(ez * Mathf::Rad2Deg)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
  Quaternion q = Normalize(*this);
  // Picks the sign with w not negative, which keeps the angle within 0..180.
  if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
  angleDeg = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  float s = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
  // With almost no turn the axis is undefined; right is returned so that callers still get a unit
  // axis.
  axis = s < 1e-6f ? Vector3::right() : Vector3{q.x / s, q.y / s, q.z / s};
}

Matrix4x4 Matrix4x4::identity() {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i) r.m[i][i] = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
  Matrix4x4 r = identity();
  r.m[0][3] = v.x;
  r.m[1][3] = v.y;
  r.m[2][3] = v.z;
  return r;
}

// Expects a unit quaternion, as nothing is normalised here; another length would bring in scaling
// and skew.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  Matrix4x4 r = identity();
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  r.m[0][0] = 1.0f - 2.0f * (yy + zz);
  r.m[0][1] = 2.0f * (xy - wz);
  r.m[0][2] = 2.0f * (xz + wy);
  r.m[1][0] = 2.0f * (xy + wz);
  r.m[1][1] = 1.0f - 2.0f * (xx + zz);
  r.m[1][2] = 2.0f * (yz - wx);
  r.m[2][0] = 2.0f * (xz - wy);
  r.m[2][1] = 2.0f * (yz + wx);
  r.m[2][2] = 1.0f - 2.0f * (xx + yy);
  return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
  Matrix4x4 r;
  r.m[0][0] = v.x;
  r.m[1][1] = v.y;
  r.m[2][2] = v.z;
  r.m[3][3] = 1.0f;
  return r;
}

// Equals Translate * Rotate * Scale without the two multiplications: scaling the columns of the
// rotation makes a point scale first, then turn, then move.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  Matrix4x4 r = Rotate(rotation);
  for (int row = 0; row < 3; ++row) {
    r.m[row][0] *= scale.x;
    r.m[row][1] *= scale.y;
    r.m[row][2] *= scale.z;
  }
  r.m[0][3] = position.x;
  r.m[1][3] = position.y;
  r.m[2][3] = position.z;
  return r;
}

// The view looks along +z, with the vertical angle in fovDeg. Depth runs from -1 at zNear to 1 at
// zFar: for 1 and 3 the row is 2z - 3, which divided by w gives -1 and 1.
Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
  Matrix4x4 r;
  float f = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
  r.m[0][0] = f / aspect;
  r.m[1][1] = f;
  r.m[2][2] = (zFar + zNear) / (zFar - zNear);
  r.m[2][3] = -2.0f * zFar * zNear / (zFar - zNear);
  // Copies z into w, so the later divide shrinks distant points.
  r.m[3][2] = 1.0f;
  return r;
}

// Maps the box to -1..1 on each axis: with left 0 and right 10, x becomes 0.2x - 1. Opposite sides
// must differ, or the division is by zero.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 r = identity();
  r.m[0][0] = 2.0f / (right - left);
  r.m[0][3] = -(right + left) / (right - left);
  r.m[1][1] = 2.0f / (top - bottom);
  r.m[1][3] = -(top + bottom) / (top - bottom);
  r.m[2][2] = 2.0f / (zFar - zNear);
  r.m[2][3] = -(zFar + zNear) / (zFar - zNear);
  return r;
}

// In a product applied to a vector, the right-hand matrix acts first.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0.0f;
      for (int k = 0; k < 4; ++k) s += m[i][k] * o.m[k][j];
      r.m[i][j] = s;
    }
  return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3] * v.w,
          m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3] * v.w,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3] * v.w,
          m[3][0] * v.x + m[3][1] * v.y + m[3][2] * v.z + m[3][3] * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  Vector4 r = *this * Vector4{p.x, p.y, p.z, 1.0f};
  // A zero w would divide by zero, so the coordinates are then left undivided.
  float w = r.w == 0.0f ? 1.0f : r.w;
  return {r.x / w, r.y / w, r.z / w};
}

// Skips the bottom row and the divide, so it matches MultiplyPoint only when that row is 0, 0, 0,
// 1, as TRS leaves it; not for Perspective.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves out column 3, since a direction must not be moved by the translation.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) r.m[i][j] = m[j][i];
  return r;
}

Matrix4x4 Matrix4x4::inverse() const {
  // Gauss-Jordan elimination with partial pivoting, in double for stability.
  double a[4][8];
  // The left half starts as this matrix and the right half as the identity. Row steps that turn
  // the left into the identity turn the right into the inverse.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      a[i][j] = m[i][j];
      a[i][j + 4] = i == j ? 1.0 : 0.0;
    }
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    for (int r = col + 1; r < 4; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    // No usable pivot means the matrix is singular; callers get the zero matrix instead of an
    // error.
    if (std::fabs(a[pivot][col]) < 1e-30) return zero();
    if (pivot != col)
      for (int j = 0; j < 8; ++j) std::swap(a[col][j], a[pivot][j]);
    double inv = 1.0 / a[col][col];
    for (int j = 0; j < 8; ++j) a[col][j] *= inv;
    for (int r = 0; r < 4; ++r) {
      if (r == col) continue;
      // Saved first, because the loop below overwrites a[r][col].
      double f = a[r][col];
      if (f == 0.0) continue;
      for (int j = 0; j < 8; ++j) a[r][j] -= f * a[col][j];
    }
  }
  Matrix4x4 out;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) out.m[i][j] = static_cast<float>(a[i][j + 4]);
  return out;
}

// Hue is counted in sixths of the circle from the strongest channel, then scaled to 0..1: pure
// blue gives 4 / 6, about 0.667.
void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
  float mx = Mathf::Max(c.r, Mathf::Max(c.g, c.b));
  float mn = Mathf::Min(c.r, Mathf::Min(c.g, c.b));
  float d = mx - mn;
  v = mx;
  s = mx > 0.0f ? d / mx : 0.0f;
  // Greys have no hue; 0 is given and the divisions by d are skipped.
  if (d <= 0.0f) {
    h = 0.0f;
    return;
  }
  if (mx == c.r) {
    h = (c.g - c.b) / d;
    if (h < 0.0f) h += 6.0f;
  } else if (mx == c.g) {
    h = 2.0f + (c.b - c.r) / d;
  } else {
    h = 4.0f + (c.r - c.g) / d;
  }
  h /= 6.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  Color out{v, v, v, 1.0f};
  if (s > 0.0f) {
    // Only the fraction of the hue counts, so 1.25 equals 0.25.
    float hh = (h - std::floor(h)) * 6.0f;
    int i = static_cast<int>(hh);
    // A tiny negative hue can round up to a full 6 here; sector 5 with f = 1 then gives the same
    // colour as hue 0.
    if (i > 5) i = 5;
    float f = hh - static_cast<float>(i);
    // p is the lowest channel, q falls and t rises across the sector.
    float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (i) {
      case 0: out = {v, t, p, 1}; break;
      case 1: out = {q, v, p, 1}; break;
      case 2: out = {p, v, t, 1}; break;
      case 3: out = {p, q, v, 1}; break;
      case 4: out = {t, p, v, 1}; break;
      default: out = {v, p, q, 1}; break;
    }
  }
  if (!hdr) {
    out.r = Mathf::Clamp01(out.r);
    out.g = Mathf::Clamp01(out.g);
    out.b = Mathf::Clamp01(out.b);
  }
  return out;
}

Color32 Color32::FromColor(Color c) {
  // Clamped before scaling so the result fits a byte: 2.0 becomes 255 instead of wrapping.
  auto ch = [](float v) { return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

}  // namespace Engine
