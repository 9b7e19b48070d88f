// Helpers on renderers: a visibility test against a camera, a texture scrolling with the game
// clock, and reading a render target back into a texture.
#pragma once

#include <memory>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Rendering/RenderTexture.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/Rendering/Texture.h"

class RendererExtension {
 public:
  static constexpr std::string_view kMainTexture = "_MainTex";

  // Whether the renderer's world box touches or lies inside the camera's frustum.
  static bool IsVisibleFromCamera(const Engine::Renderer& renderer, const Engine::Camera& camera);
  // currentOffset becomes (t, 0) when horizontal, else (0, t), with t the fractional part of the
  // game time times smoothTime (0 for negative products); the shared material's "_MainTex" takes
  // it as its offset, so every renderer sharing the material scrolls along.
  static void SmoothDampTextureOffset(Engine::Renderer& renderer, bool horizontal, Engine::Vector2& currentOffset,
                                      float smoothTime);
  // A new RGB texture without alpha or mipmaps holding the target's pixels, uploaded; the target
  // active before the call is active again after it. Null for a null target.
  static std::shared_ptr<Engine::Texture> ToTexture2D(const std::shared_ptr<Engine::RenderTexture>& rTex);
};
