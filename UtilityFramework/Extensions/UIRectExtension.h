// Helpers on UI rectangles: conversions between world, viewport and canvas coordinates, copying
// the layout, and sizing and anchoring (sizes, per-edge margins, stretching, centring).
#pragma once

#include "Platform/Engine/Geometry.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/Vector.h"

class UIRectExtension {
 public:
  // The world position's place relative to the centre of a canvas of rt's size delta, through the
  // main camera's viewport; zero (with an error in the log) without a main camera.
  static Engine::Vector3 WorldToCanvasPoint(const Engine::RectTransform& rt, Engine::Vector3 objectTransformPosition);
  // The centre of the world corners, in x and y.
  static Engine::Vector2 CanvasToWorldPoint(const Engine::RectTransform& rt);
  // x: the world x; y: the screen height minus the world y (from the top); the rect's size times
  // the world scale.
  static Engine::Rect CanvasToScreenSpace(const Engine::RectTransform& rt);
  // Anchors, anchored position and size delta; pivot, rotation and scale stay.
  static void CopyUIRect(const Engine::RectTransform& from, Engine::RectTransform& to);
  static void SetPivotAndAnchors(Engine::RectTransform& trans, Engine::Vector2 aVec);

  static Engine::Vector2 GetSize(const Engine::RectTransform& trans) { return trans.rect().size(); }
  static float GetWidth(const Engine::RectTransform& trans) { return trans.rect().width; }
  static float GetHeight(const Engine::RectTransform& trans) { return trans.rect().height; }
  // aspect is height over width.
  static void SetSizeByWidth(Engine::RectTransform& rectTf, float width, float aspect);
  static void SetSizeByHeight(Engine::RectTransform& rectTf, float height, float aspect);
  // Resizes around the pivot: the pivot point stays where it was.
  static void SetSize(Engine::RectTransform& trans, Engine::Vector2 newSize);

  // Margins from the anchors: left and bottom move the lower-left corner, right and top the
  // upper-right one inwards.
  static void SetLeft(Engine::RectTransform& rt, float left);
  static void SetRight(Engine::RectTransform& rt, float right);
  static void SetTop(Engine::RectTransform& rt, float top);
  static void SetBottom(Engine::RectTransform& rt, float bottom);
  // Fills the parent: local position 0, scale 1, anchors over the whole parent, no offsets.
  static void StretchFullParent(Engine::RectTransform& rt);
  // Anchors and pivot at the centre.
  static void SetCenter(Engine::RectTransform& rt);
};
