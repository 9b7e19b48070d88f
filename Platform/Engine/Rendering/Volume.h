// A post-processing volume as its switch and blend weight; nothing is processed.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Mathf.h"

namespace Engine {

class Volume : public Behaviour {
  ENGINE_COMPONENT("Engine.Volume")

 public:
  // 0..1.
  float weight() const { return _weight; }
  void SetWeight(float weight) { _weight = Mathf::Clamp01(weight); }

 private:
  float _weight = 1.0f;
};

}  // namespace Engine
