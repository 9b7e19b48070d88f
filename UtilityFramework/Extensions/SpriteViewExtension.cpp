/*
 * Sets a sprite's alpha, or scales its transform to the camera's view. The scale is the view's
 * size over the sprite's bounds on each axis separately, so the sprite's aspect is not kept.
 */
#include "UtilityFramework/Extensions/SpriteViewExtension.h"

#include <cmath>

#include "Platform/Engine/Screen.h"

void SpriteViewExtension::SetAlpha(Engine::SpriteRenderer& sr, float alpha) {
  Engine::Color c = sr.color();
  c.a = alpha;
  sr.SetColor(c);
}

void SpriteViewExtension::FitCamera(Engine::SpriteRenderer& sr, const Engine::Camera& camera) {
  const Engine::Sprite* sprite = sr.sprite().get();
  if (!sprite) return;
  const Engine::Vector3 size = sprite->bounds().size();
  // Written as a negated test so that a NaN size is refused too.
  if (!(size.x > 0.0f) || !(size.y > 0.0f)) return;
  if (camera.orthographic()) {
    const float height = 2.0f * camera.orthographicSize();
    const int screenHeight = Engine::Screen::height();
    const float width = screenHeight > 0
                            ? height / static_cast<float>(screenHeight) * static_cast<float>(Engine::Screen::width())
                            : 0.0f;
    sr.transform().SetLocalScale({width / size.x, height / size.y, 1.0f});
    return;
  }
  const float depth = sr.transform().position().z - camera.transform().position().z;
  // View height is 2 * depth * tan(fov / 2): depth 10 and 60 degrees give about 11.5.
  const float view = depth * 2.0f * std::tan(camera.fieldOfView() * Engine::Mathf::Deg2Rad * 0.5f);
  sr.transform().SetLocalScale({view * camera.aspect() / size.x, view / size.y, 1.0f});
}
