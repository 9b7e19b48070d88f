// The base of the UI elements that draw (images, text): a colour, a material, a mesh, and whether
// they take raycasts. Nothing is drawn; the state is what game code and tests read. Besides its own
// colour an element carries a tint (the colour its selectable's state cross-fades to), and what
// would show combines both with the canvas groups above. The mesh is rebuilt when it is read after
// the element was marked dirty or its rectangle changed.
#pragma once

#include <memory>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Geometry.h"
#include "Platform/Engine/UI/VertexHelper.h"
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
  void SetColor(Color color);
  // Null: the default UI material.
  const std::shared_ptr<Material>& material() const { return _material; }
  void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
  // The material the element renders with: its own, or the default one.
  virtual std::shared_ptr<Material> materialForRendering() const;
  static const std::shared_ptr<Material>& defaultGraphicMaterial();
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
  // Whether a ray at the screen point through the camera hits the element's rectangle where every
  // enabled raycast filter on its object lets it.
  virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

  // The rectangle the mesh is built in: the rect, snapped to screen pixels on a pixel-perfect
  // screen-space canvas.
  Rect GetPixelAdjustedRect() const;
  void SetVerticesDirty() { _verticesDirty = true; }
  bool verticesDirty() const { return _verticesDirty; }
  const VertexHelper& mesh();

 protected:
  Graphic() = default;
  // Fills the mesh: by default one quad over the pixel-adjusted rectangle in the colour, with
  // texture coordinates 0..1.
  virtual void OnPopulateMesh(VertexHelper& vh) const;

 private:
  Color _color = Color::white();
  Color _tint = Color::white();
  std::shared_ptr<Material> _material;
  bool _raycastTarget = true;
  VertexHelper _mesh;
  bool _verticesDirty = true;
  Rect _meshRect;  // the rectangle the mesh was built in
};

}  // namespace Engine
