// The base of the UI elements that draw (images, text): a colour, a material, and whether they
// take raycasts. Nothing is drawn; the state is what game code and tests read. Besides its own
// colour an element carries a tint (the colour its selectable's state cross-fades to), and what
// would show combines both with the canvas groups above.
#pragma once

#include <memory>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Vector.h"

namespace Engine {

class Camera;
class Canvas;
class Material;
class RectTransform;

class Graphic : public Behaviour {
  ENGINE_COMPONENT("Engine.Graphic")

 public:
  Color color() const { return _color; }
  void SetColor(Color color) { _color = color; }
  // Null: the default UI material.
  const std::shared_ptr<Material>& material() const { return _material; }
  void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
  bool raycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }

  // White unless a state transition or a toggle set it.
  Color tintColor() const { return _tint; }
  void CrossFadeColor(Color target) { _tint = target; }
  void CrossFadeAlpha(float alpha) { _tint.a = alpha; }
  // The colour times the tint, with the alpha of the canvas groups above.
  Color EffectiveColor() const;

  RectTransform& rectTransform() const;
  // The nearest canvas above, or null.
  Canvas* canvas() const;
  // Sizes the rect transform to the content's own size (where the element has one).
  virtual void SetNativeSize() {}
  // Whether a ray at the screen point through the camera hits the element.
  virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

 protected:
  Graphic() = default;

 private:
  Color _color = Color::white();
  Color _tint = Color::white();
  std::shared_ptr<Material> _material;
  bool _raycastTarget = true;
};

}  // namespace Engine
