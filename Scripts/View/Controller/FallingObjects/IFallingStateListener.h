// Told when a prop starts or stops falling into a vortel; movable props hand their motion over to
// physics while they fall.
#pragma once

namespace Game {

class IFallingStateListener {
 public:
  virtual ~IFallingStateListener() = default;
  virtual void OnFallingStateChanged(bool isFalling) = 0;
};

}  // namespace Game
