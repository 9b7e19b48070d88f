// A persistent poller of the first touch that is not over the UI (or of the mouse off mobile
// platforms), raising static events in screen pixels. A touch reports its offset since it began;
// the mouse reports its movement since the previous frame.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Vector.h"

class InputTouch : public Engine::Behaviour {
  ENGINE_COMPONENT("InputTouch")

 public:
  static Engine::Event<Engine::Vector3>& OnTouchDown();
  static Engine::Event<Engine::Vector3>& OnTouchUp();
  // The position and the offset on the ground plane: (dx, 0, dy).
  static Engine::Event<Engine::Vector3, Engine::Vector3>& OnTouchHold();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void UpdateTouches();
  void UpdateMouse();
  Engine::Vector3 Offset(Engine::Vector3 position) const;

  Engine::Vector3 _starPos;
};
