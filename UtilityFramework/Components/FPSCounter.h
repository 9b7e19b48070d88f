// Draws "FPS: " and the measured frame rate in a 170 by 40 pixel label at a screen corner, in the
// good, ok or bad colour against 0.9 and 0.6 of the target rate. It measures nothing during its
// first 2 seconds; each reading covers the frames of one update interval.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Geometry.h"
#include "Platform/Engine/TypeName.h"
#include "Platform/Engine/UI/GUI.h"
#include "UtilityFramework/Colors/ColorHelper.h"

enum class Anchor { LeftTop = 0, LeftBottom = 1, RightTop = 2, RightBottom = 3 };
ENGINE_ENUM_NAMES(Anchor, LeftTop, LeftBottom, RightTop, RightBottom)

class FPSCounter : public Engine::Behaviour {
  ENGINE_COMPONENT("FPSCounter")

 public:
  // Set in the editor. With editorOnly, the counter removes itself outside the editor.
  bool editorOnly = false;

  // Set by the template.
  float updateInterval() const { return _updateInterval; }
  void SetUpdateInterval(float seconds) { _updateInterval = seconds; }
  int targetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
  Anchor anchor() const { return _anchor; }
  void SetAnchor(Anchor anchor) { _anchor = anchor; }
  void SetOffsets(int x, int y) {
    _xOffset = x;
    _yOffset = y;
  }
  void SetColors(Engine::Color good, Engine::Color ok, Engine::Color bad) {
    _goodColor = good;
    _okColor = ok;
    _badColor = bad;
  }

  // The value shown, a whole number.
  float fps() const { return _fps; }
  Engine::Rect rect() const { return _rect; }
  // The colour the next drawing pass uses.
  Engine::Color CurrentColor() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnGUI() override;

 private:
  bool Skipped() const;

  float _updateInterval = 1.0f;
  int _targetFrameRate = 60;
  Anchor _anchor = Anchor::LeftTop;
  int _xOffset = 0;
  int _yOffset = 0;
  Engine::Color _goodColor = ColorHelper::Lime;
  Engine::Color _okColor = ColorHelper::Yellow;
  Engine::Color _badColor = ColorHelper::Red;

  float _idleTime = 2.0f;
  float _elapsed = 0.0f;
  int _frames = 0;
  float _fps = 0.0f;
  float _okFps = 0.0f;
  float _badFps = 0.0f;
  Engine::Rect _rect;
  Engine::GUIStyle _style;
};
