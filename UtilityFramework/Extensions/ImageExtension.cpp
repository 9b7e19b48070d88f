/*
 * Reads a sprite's pixel rect or bounds and writes the matching pivot, size or position to the
 * image's RectTransform. The functions keep no state of their own; each one derives its result
 * from the sprite and its arguments.
 */
#include "UtilityFramework/Extensions/ImageExtension.h"

#include "Platform/Engine/UI/RectTransform.h"

using Engine::Image;
using Engine::Vector2;

void ImageExtension::UpdatePivot(Image& img, float scale) {
  const Engine::Sprite* sprite = img.sprite().get();
  if (!sprite) return;
  const Vector2 size = sprite->rect().size();
  Engine::RectTransform& rt = img.rectTransform();
  // The pivot in pixels becomes a fraction of the rect: (32, 16) in a 64 x 64 sprite gives (0.5,
  // 0.25).
  rt.SetPivot({size.x != 0.0f ? sprite->pivot().x / size.x : 0.0f, size.y != 0.0f ? sprite->pivot().y / size.y : 0.0f});
  rt.SetAnchoredPosition(Vector2::zero());
  rt.SetSizeDelta(size * scale);
}

void ImageExtension::SetSizeByWidth(Image& img, float width) {
  const Engine::Sprite* sprite = img.sprite().get();
  if (!sprite) return;
  const Engine::Vector3 size = sprite->bounds().size();
  img.rectTransform().SetSizeDelta({width, width * size.y / size.x});
}

void ImageExtension::SetSizeByHeight(Image& img, float height) {
  const Engine::Sprite* sprite = img.sprite().get();
  if (!sprite) return;
  const Engine::Vector3 size = sprite->bounds().size();
  img.rectTransform().SetSizeDelta({height / (size.y / size.x), height});
}

void ImageExtension::SetAlpha(Image& img, float alpha) {
  Engine::Color c = img.color();
  c.a = alpha;
  img.SetColor(c);
}

void ImageExtension::SetSpriteFitInside(Image* image, const std::shared_ptr<Engine::Sprite>& sprite) {
  if (!image || !sprite) return;
  // Read before the image is changed, because SetNativeSize and the final resize overwrite this
  // box.
  const Vector2 box = image->rectTransform().rect().size();
  image->SetSprite(sprite);
  const Vector2 size = sprite->rect().size();
  // sw / sh > W / H, multiplied out so that an empty box or sprite divides nothing by zero.
  const bool wider = size.x * box.y > box.x * size.y;
  // The tighter side decides: a 200 x 50 sprite in a 100 x 100 box is wider, so the scale is 0.5
  // and the image 100 x 25.
  const float scale = wider ? (size.x != 0.0f ? box.x / size.x : 0.0f) : (size.y != 0.0f ? box.y / size.y : 0.0f);
  image->SetNativeSize();
  image->rectTransform().SetSizeDelta(size * scale);
}
