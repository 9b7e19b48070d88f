/*
 * Computes a scale factor and has the canvas on the same object lay itself out with it. The
 * setters and the enable and disable hooks end in Apply, while the canvas calls ComputeScaleFactor
 * back during layout.
 */
#include "Platform/Engine/UI/CanvasScaler.h"

#include <cmath>

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/UI/Canvas.h"

namespace Engine {

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
  _mode = mode;
  Apply();
}

void CanvasScaler::SetScaleFactor(float factor) {
  if (!(factor > 0.0f) || std::isinf(factor)) return;
  _scaleFactor = factor;
  Apply();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  _referenceResolution = resolution;
  Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  if (std::isnan(match)) return;
  _match = Mathf::Clamp01(match);
  Apply();
}

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
  if (_mode == ScaleMode::ConstantPixelSize) return _scaleFactor;
  Vector2 ref = _referenceResolution;
  // Guards the divisions and logarithms below. Zero, negative or NaN sizes give the neutral factor
  // 1.
  if (!(ref.x > 0.0f && ref.y > 0.0f && screenSize.x > 0.0f && screenSize.y > 0.0f)) return 1.0f;
  // Blending the logarithms keeps a half match halfway between the two scales multiplicatively.
  float logWidth = std::log2(screenSize.x / ref.x);
  float logHeight = std::log2(screenSize.y / ref.y);
  // Width ratio 4 and height ratio 1 have logarithms 2 and 0. A match of 0.5 gives 1, so the
  // factor is 2, where a plain average would give 2.5.
  return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, _match));
}

void CanvasScaler::Apply() {
  auto* canvas = GetComponent<Canvas>();
  if (!canvas) return;
  if (enabled() && sceneObject().activeInHierarchy()) {
    canvas->UpdateLayout();
  } else {
    // The scaler can still be enabled on an inactive object, so false is passed to keep the layout
    // from computing its factor again over this 1.
    canvas->_scaleFactor = 1.0f;
    canvas->UpdateLayout(false);
  }
}

}  // namespace Engine
