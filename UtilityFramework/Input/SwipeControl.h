// A per-frame swipe detector: a drag from the touch's start, turned by 40 degrees on the ground
// plane, is classed as one of four directions once it passes the threshold. Every change of the
// swipe state is announced, unchanged values included.
#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/TypeName.h"
#include "Platform/Engine/Vector.h"
#include "UtilityFramework/Singleton/SingletonBehaviour.h"

enum class ESwipeType { None = 0, Start = 1, Up = 2, Down = 3, Left = 4, Right = 5, End = 6 };

class SwipeControl : public SingletonBehaviour<SwipeControl> {
  ENGINE_COMPONENT("SwipeControl")

 public:
  static Engine::Event<ESwipeType>& OnSwipeChanged();

  // Minimum distance in pixels, after the turn.
  float thresHold = 10.0f;
  Engine::Vector3 firstTouchPos;
  Engine::Vector3 lastTouchPos;

  ESwipeType type() const { return _type; }
  // Announces the value even when it is the current one.
  void SetType(ESwipeType type);

  void TouchDown(Engine::Vector3 position);
  void TouchUp(Engine::Vector3 position);
  // A move after the touch ended starts a new one there.
  void TouchMove(Engine::Vector3 position);

 protected:
  void Update() override;

 private:
  void DetectSwipe();

  ESwipeType _type = ESwipeType::None;
};

ENGINE_ENUM_NAMES(ESwipeType, None, Start, Up, Down, Left, Right, End)
