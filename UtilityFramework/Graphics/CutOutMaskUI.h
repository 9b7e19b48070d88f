// A UI image drawn only where a mask does not cover it: a cut-out in the image. It renders with a
// copy of its material whose stencil test passes outside what a child mask wrote.
#pragma once

#include <memory>

#include "Platform/Engine/UI/Image.h"

class CutOutMaskUI : public Engine::Image {
  ENGINE_COMPONENT("CutOutMaskUI")

 public:
  static constexpr std::string_view kStencilComparison = "_StencilComp";
  // The stencil comparison "not equal".
  static constexpr int kNotEqual = 6;

  // A new copy on every call.
  std::shared_ptr<Engine::Material> materialForRendering() const override;
};
