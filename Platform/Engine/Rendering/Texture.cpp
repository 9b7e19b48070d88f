/*
 * Keeps pixels as Color32 rows in one array, allocated by the first write that lands inside the
 * texture. Writes go through SetPixel and the mutable Storage, which starts a fresh array once the
 * public width or height differs from the size it was made for. Reads go through GetPixel and the
 * const Storage, which never allocates and gives null on a mismatch, so the cleared colour is
 * returned. The filtered and bulk reads build on GetPixel, and ReadPixels on SetPixel, so they
 * share its bounds and alpha rules.
 */
#include "Platform/Engine/Rendering/Texture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Rendering/RenderTexture.h"

namespace Engine {

namespace {

bool Fits(int width, int height) {
  return width > 0 && height > 0 && width <= Texture::kMaxSize && height <= Texture::kMaxSize;
}

std::size_t IndexOf(int x, int y, int width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

}  // namespace

Texture::Texture(std::string name_, int width_, int height_, TextureFormat format, bool mipChain)
    : name(std::move(name_)), width(width_), height(height_), _format(format), _mipChain(mipChain) {}

// Halves the longer side, rounding down, until it reaches 1: 256 x 64 takes eight halvings, so 9
// levels. An empty size still counts as 1.
int Texture::mipmapCount() const {
  if (!_mipChain) return 1;
  int count = 1;
  for (int size = Mathf::Max(width, height); size > 1; size /= 2) ++count;
  return count;
}

std::vector<Color32>* Texture::Storage() {
  if (!Fits(width, height)) return nullptr;
  if (_pixelsWidth != width || _pixelsHeight != height) {
    // A resize discards the old pixels instead of rescaling them. The index of row `height`,
    // column 0, is exactly width * height, computed in size_t.
    _pixels.assign(IndexOf(0, height, width), Cleared());
    _pixelsWidth = width;
    _pixelsHeight = height;
  }
  return &_pixels;
}

const std::vector<Color32>* Texture::Storage() const {
  return Fits(width, height) && _pixelsWidth == width && _pixelsHeight == height ? &_pixels : nullptr;
}

Color Texture::GetPixel(int x, int y) const {
  const std::vector<Color32>* pixels = Storage();
  if (!pixels) return Cleared().ToColor();
  x = Mathf::Clamp(x, 0, width - 1);
  y = Mathf::Clamp(y, 0, height - 1);
  return (*pixels)[IndexOf(x, y, width)].ToColor();
}

Color Texture::GetPixelBilinear(float u, float v) const {
  if (!std::isfinite(u) || !std::isfinite(v)) return Cleared().ToColor();
  // Pixel centres sit half a pixel in, hence the 0.5: at width 4, u = 0.5 gives x = 1.5, an equal
  // blend of pixels 1 and 2.
  const float x = u * static_cast<float>(width) - 0.5f, y = v * static_cast<float>(height) - 0.5f;
  const float x0 = std::floor(x), y0 = std::floor(y);
  const float tx = x - x0, ty = y - y0;
  const int ix = Mathf::FloorToInt(x0), iy = Mathf::FloorToInt(y0);
  // Saturated so that the neighbour of the last representable pixel does not overflow.
  const int ix1 = ix < width ? ix + 1 : ix, iy1 = iy < height ? iy + 1 : iy;
  const Color bottom = Color::LerpUnclamped(GetPixel(ix, iy), GetPixel(ix1, iy), tx);
  const Color top = Color::LerpUnclamped(GetPixel(ix, iy1), GetPixel(ix1, iy1), tx);
  return Color::LerpUnclamped(bottom, top, ty);
}

std::vector<Color> Texture::GetPixels() const {
  std::vector<Color> out;
  if (!Fits(width, height)) return out;
  out.reserve(IndexOf(0, height, width));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out.push_back(GetPixel(x, y));
  return out;
}

void Texture::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  std::vector<Color32>* pixels = Storage();
  if (!pixels) return;
  Color32 c = Color32::FromColor(color);
  if (!hasAlpha()) c.a = 255;
  (*pixels)[IndexOf(x, y, width)] = c;
}

void Texture::ReadPixels(Rect source, int destX, int destY) {
  const std::shared_ptr<RenderTexture>& target = RenderTexture::active();
  if (!target) {
    Log::Warning("ReadPixels without an active render target: nothing read");
    return;
  }
  // Only the part inside both the target and this texture is copied.
  const long long sx = Mathf::RoundToInt(source.xMin()), sy = Mathf::RoundToInt(source.yMin());
  const long long ex = Mathf::RoundToInt(source.xMax()), ey = Mathf::RoundToInt(source.yMax());
  // Each start is the largest of three lower limits and each end the smallest of three upper ones.
  // With sx = 10, destX = -3 and width 8, columns 13 to 20 land on 0 to 7. No overlap leaves the
  // end at or below the start, so the loops do nothing.
  const long long x0 = std::max({sx, 0LL, sx - destX}), x1 = std::min({ex, 0LL + target->width, sx - destX + width});
  const long long y0 = std::max({sy, 0LL, sy - destY}), y1 = std::min({ey, 0LL + target->height, sy - destY + height});
  for (long long y = y0; y < y1; ++y)
    for (long long x = x0; x < x1; ++x)
      SetPixel(static_cast<int>(destX + (x - sx)), static_cast<int>(destY + (y - sy)),
               target->GetPixel(static_cast<int>(x), static_cast<int>(y)));
}

void Texture::Apply() {
  // Holds at the maximum, since signed overflow would be undefined.
  if (_updateCount < std::numeric_limits<int>::max()) ++_updateCount;
}

}  // namespace Engine
