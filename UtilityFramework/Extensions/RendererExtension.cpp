/*
 * Tests a renderer's bounds against a camera's frustum, scrolls a material's texture and copies a
 * render target into a new texture. The scroll offset comes from the absolute game time and is not
 * summed up per frame, so skipped calls cause no drift.
 */
#include "UtilityFramework/Extensions/RendererExtension.h"

#include <cmath>

#include "Platform/Engine/Time.h"

bool RendererExtension::IsVisibleFromCamera(const Engine::Renderer& renderer, const Engine::Camera& camera) {
  const auto planes = Engine::GeometryUtility::CalculateFrustumPlanes(camera);
  return Engine::GeometryUtility::TestPlanesAABB(planes, renderer.bounds());
}

void RendererExtension::SmoothDampTextureOffset(Engine::Renderer& renderer, bool horizontal,
                                                Engine::Vector2& currentOffset, float smoothTime) {
  const double product = Engine::Time::timeAsDouble() * static_cast<double>(smoothTime);
  // Stays in double until the whole turns are gone, since a float loses the fraction at large
  // times. Time 12.5 with smoothTime 0.5 gives 6.25, hence 0.25.
  const double fraction = std::isfinite(product) ? std::fmod(product, 1.0) : 0.0;
  const float t = Engine::Mathf::Clamp01(static_cast<float>(fraction));
  currentOffset = horizontal ? Engine::Vector2{t, 0.0f} : Engine::Vector2{0.0f, t};
  if (const auto material = renderer.sharedMaterial()) material->SetTextureOffset(kMainTexture, currentOffset);
}

std::shared_ptr<Engine::Texture> RendererExtension::ToTexture2D(const std::shared_ptr<Engine::RenderTexture>& rTex) {
  if (!rTex) return nullptr;
  auto texture =
      std::make_shared<Engine::Texture>(std::string{}, rTex->width, rTex->height, Engine::TextureFormat::RGB24, false);
  std::shared_ptr<Engine::RenderTexture> previous = Engine::RenderTexture::active();
  // ReadPixels takes its pixels from the active target, so this must come first.
  Engine::RenderTexture::SetActive(rTex);
  texture->ReadPixels(Engine::Rect(0.0f, 0.0f, static_cast<float>(rTex->width), static_cast<float>(rTex->height)), 0,
                      0);
  texture->Apply();
  Engine::RenderTexture::SetActive(std::move(previous));
  return texture;
}
