// A body of the 2D physics. Only its centre of mass is kept: nothing in the system simulates 2D
// bodies.
#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Vector.h"

namespace Engine {

class Rigidbody2D : public Component {
  ENGINE_COMPONENT("Engine.Rigidbody2D")

 public:
  // In the body's local space.
  Vector2 centerOfMass() const { return _centerOfMass; }
  void SetCenterOfMass(Vector2 centerOfMass) { _centerOfMass = centerOfMass; }

 private:
  Vector2 _centerOfMass;
};

}  // namespace Engine
