// Sets the scale factor of the screen-space canvas on its object: constant, or from the screen's
// size against a reference resolution, matching its width, its height or a blend of the two.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Vector.h"

namespace Engine {

class CanvasScaler : public Behaviour {
  ENGINE_COMPONENT("Engine.CanvasScaler")

 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode() const { return _mode; }
  void SetUiScaleMode(ScaleMode mode);
  // For ConstantPixelSize.
  float scaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float factor);
  // For ScaleWithScreenSize.
  Vector2 referenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vector2 resolution);
  // 0 matches the width, 1 the height; in between blends them on a logarithmic scale.
  float matchWidthOrHeight() const { return _match; }
  void SetMatchWidthOrHeight(float match);

  // The factor for a screen (or camera view) of this size in pixels.
  float ComputeScaleFactor(Vector2 screenSize) const;

 protected:
  void OnEnable() override { Apply(); }
  void OnDisable() override { Apply(); }

 private:
  void Apply();

  ScaleMode _mode = ScaleMode::ConstantPixelSize;
  float _scaleFactor = 1.0f;
  Vector2 _referenceResolution{800.0f, 600.0f};
  float _match = 0.0f;
};

}  // namespace Engine
