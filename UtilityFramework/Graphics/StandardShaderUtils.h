// Switches a material of the engine's standard lit shader between its four blend modes: the
// blend factors, depth writing, keywords and render queue each mode needs.
#pragma once

#include "Platform/Engine/Rendering/Material.h"

class StandardShaderUtils {
 public:
  enum class BlendMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

  // overrideZWrite -1 writes the mode's own depth setting ("_ZWrite"); any other value is written
  // as it is. Other blend-mode values leave the material alone.
  static void ChangeRenderMode(Engine::Material& standardShaderMaterial, BlendMode blendMode, int overrideZWrite = -1);
};
