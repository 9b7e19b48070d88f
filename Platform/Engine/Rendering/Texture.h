// A texture: a named image of a size in pixels that holds its pixels, with alpha (RGBA32) or as
// 24-bit RGB without it. Pixels are written and read on our side; Apply uploads them (nothing is
// drawn, so an upload only counts). A shared asset held by std::shared_ptr.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Geometry.h"

namespace Engine {

enum class TextureFormat { RGBA32, RGB24 };

class Texture {
 public:
  // Textures larger than this on a side hold no pixels (writes are refused).
  static constexpr int kMaxSize = 16384;

  Texture() = default;
  Texture(std::string name_, int width_, int height_, TextureFormat format = TextureFormat::RGBA32,
          bool mipChain = true);
  Texture(const Texture&) = default;
  Texture& operator=(const Texture&) = default;
  Texture(Texture&&) = default;
  Texture& operator=(Texture&&) = default;
  virtual ~Texture() = default;

  std::string name;
  int width = 0;
  int height = 0;

  TextureFormat format() const { return _format; }
  bool hasAlpha() const { return _format == TextureFormat::RGBA32; }
  // 1 without a mip chain.
  int mipmapCount() const;

  // Clamped to the edges; clear until written (opaque black without an alpha channel), and alpha
  // 1 without one.
  Color GetPixel(int x, int y) const;
  // Filtered between the four nearest pixels at normalised coordinates (pixel centres at
  // (i + 0.5) / size), clamped to the edges.
  Color GetPixelBilinear(float u, float v) const;
  // Row by row from the bottom-left pixel.
  std::vector<Color> GetPixels() const;
  // Outside the texture: nothing.
  void SetPixel(int x, int y, Color color);
  // Copies `source` (in pixels, from the bottom-left corner) of the active render target to
  // (destX, destY); parts outside either are skipped. Without an active target nothing is read
  // and a warning is logged.
  void ReadPixels(Rect source, int destX, int destY);
  // Uploads the pixels written since the last upload.
  void Apply();
  // How many times the texture was uploaded.
  int updateCount() const { return _updateCount; }

 private:
  // The pixel storage for the current size, made (cleared) when the size changed; null when the
  // size is empty or too large.
  std::vector<Color32>* Storage();
  const std::vector<Color32>* Storage() const;
  Color32 Cleared() const { return hasAlpha() ? Color32{} : Color32{0, 0, 0, 255}; }

  TextureFormat _format = TextureFormat::RGBA32;
  bool _mipChain = true;
  std::vector<Color32> _pixels;
  int _pixelsWidth = 0;  // the size _pixels was made for
  int _pixelsHeight = 0;
  int _updateCount = 0;
};

}  // namespace Engine
