// A UI graphic that draws a nine-sliced sprite filled only partly, towards one side: a progress
// bar whose rounded ends keep their shape. Also a layout element (preferred size: the sprite's
// borders) and a raycast filter (the pointer must meet enough of the sprite's alpha).
//
// A sprite whose atlas is not loaded yet has no texture: while such a graphic is enabled it waits
// in a shared list for newly registered atlases, and one that can supply its sprite marks it for
// rebuild and takes it off the list.
#pragma once

#include <memory>

#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/UI/ICanvasRaycastFilter.h"
#include "Platform/Engine/UI/ILayoutElement.h"

namespace Engine {
class SpriteAtlas;
}

class SlicedFilledImage : public Engine::Graphic, public Engine::ILayoutElement, public Engine::ICanvasRaycastFilter {
  ENGINE_COMPONENT("SlicedFilledImage")

 public:
  // The side towards which the fill grows.
  enum class FillDirection { Right = 0, Left = 1, Up = 2, Down = 3 };

  SlicedFilledImage() = default;
  // A copy (CopyComponent) takes the settings and waits for an atlas on its own account.
  SlicedFilledImage& operator=(const SlicedFilledImage& other);

  // Every setter marks the mesh for rebuild when the value changes.
  const std::shared_ptr<Engine::Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
  // Drawn in place of the sprite while set.
  const std::shared_ptr<Engine::Sprite>& overrideSprite() const { return _overrideSprite; }
  void SetOverrideSprite(std::shared_ptr<Engine::Sprite> sprite);
  const std::shared_ptr<Engine::Sprite>& activeSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }
  FillDirection fillDirection() const { return _fillDirection; }
  void SetFillDirection(FillDirection direction);
  // Clamped to 0..1; NaN is refused.
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  bool fillCenter() const { return _fillCenter; }
  void SetFillCenter(bool fill);
  // Keeps the borders at full size while the fill shrinks.
  bool preserveBorder() const { return _preserveBorder; }
  void SetPreserveBorder(bool preserve);
  // Values not above 0 (or not finite) are refused.
  float pixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
  void SetPixelsPerUnitMultiplier(float multiplier);
  // The least sprite alpha under the pointer for the graphic to take it: 0 or less takes every
  // point of the rectangle, above 1 none.
  float alphaHitTestMinimumThreshold() const { return _alphaHitTestMinimumThreshold; }
  void SetAlphaHitTestMinimumThreshold(float threshold) { _alphaHitTestMinimumThreshold = threshold; }

  // Sprite pixels per canvas unit: the active sprite's (100 without one) times the multiplier,
  // over the canvas's reference (100 without a canvas).
  float pixelsPerUnit() const;
  // Whether the graphic waits for the atlas of its sprite.
  bool isWaitingForAtlas() const { return _waitingForAtlas; }

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return 0.0f; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1.0f; }
  float minHeight() const override { return 0.0f; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1.0f; }
  int layoutPriority() const override { return 0; }

  // The pointer's place mapped through the slices as drawn to the sprite's texture: taken where
  // the texture's alpha there is at least the threshold. A place no slice covers has alpha 0; a
  // sprite without a loaded texture takes every point.
  bool IsRaycastLocationValid(Engine::Vector2 screenPoint, const Engine::Camera* eventCamera) const override;

 protected:
  void OnPopulateMesh(Engine::VertexHelper& vh) const override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Waiting;
  // Joins or leaves the list of graphics waiting for an atlas, as the active sprite requires.
  void UpdateWaiting();
  static void OnAtlasRegistered(const Engine::SpriteAtlas& atlas);
  void AddQuad(Engine::VertexHelper& vh, Engine::Color32 color, const float (&x)[2], const float (&y)[2],
               const float (&u)[2], const float (&v)[2], float fill) const;

  std::shared_ptr<Engine::Sprite> _sprite;
  std::shared_ptr<Engine::Sprite> _overrideSprite;
  FillDirection _fillDirection = FillDirection::Right;
  float _fillAmount = 1.0f;
  bool _fillCenter = true;
  bool _preserveBorder = false;
  float _pixelsPerUnitMultiplier = 1.0f;
  float _alphaHitTestMinimumThreshold = 0.0f;
  bool _waitingForAtlas = false;
};
