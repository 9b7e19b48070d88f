// The root of a tree of UI elements. A root canvas in screen space sizes its rect transform to
// the screen (overlay) or to its camera's view at the plane distance (camera), in canvas units of
// screen pixels divided by the scale factor; in world space it is placed like any object. Root
// canvases are laid out when they are enabled, when their settings change and in every frame's
// input step (so a changed screen size takes effect there or at ForceUpdateCanvases).
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/TypeName.h"

namespace Engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
  ENGINE_COMPONENT("Engine.Canvas")

 public:
  RenderMode renderMode() const { return _renderMode; }
  void SetRenderMode(RenderMode mode);
  // The camera of a screen-space camera canvas, or the event camera of a world-space one. A
  // screen-space camera canvas without one works as an overlay.
  Camera* worldCamera() const { return _worldCamera.Get(); }
  void SetWorldCamera(Camera* camera);
  // From the camera, for a screen-space camera canvas.
  float planeDistance() const { return _planeDistance; }
  void SetPlaneDistance(float distance);
  // Canvas units per world unit that a sprite's pixels-per-unit is measured against.
  float referencePixelsPerUnit() const { return _referencePixelsPerUnit; }
  void SetReferencePixelsPerUnit(float value) { _referencePixelsPerUnit = value; }
  // Screen pixels per canvas unit. Set by the canvas scaler when there is one; nested canvases
  // read their root's.
  float scaleFactor() const;
  void SetScaleFactor(float factor);
  // Whether screen-space elements snap to whole screen pixels. Nested canvases read their root's.
  bool pixelPerfect() const { return rootCanvas()->_pixelPerfect; }
  void SetPixelPerfect(bool on) { _pixelPerfect = on; }
  // Higher draws on top and takes raycasts first, among root canvases.
  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  bool isRootCanvas() const;
  // The outermost canvas above (or this one).
  Canvas* rootCanvas();
  const Canvas* rootCanvas() const;
  RectTransform& rectTransform() const;
  // The camera pointer positions are mapped through: null for overlays (and camera canvases
  // without a camera); a world-space canvas without a camera uses the main camera.
  Camera* eventCamera() const;

  // Lays out every active root canvas now.
  static void ForceUpdateCanvases();

 protected:
  void OnEnable() override;

 private:
  friend class CanvasScaler;
  // Sizes and places a root screen-space canvas.
  void UpdateLayout(bool useScaler = true);

  RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> _worldCamera;
  float _planeDistance = 100.0f;
  float _referencePixelsPerUnit = 100.0f;
  float _scaleFactor = 1.0f;
  int _sortingOrder = 0;
  bool _pixelPerfect = false;
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)
