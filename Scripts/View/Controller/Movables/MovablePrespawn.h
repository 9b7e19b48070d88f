// Puts a movable prop on its first spline at the world origin when it starts.
#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Splines/Spline.h"

namespace Game {

class MovablePrespawn : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.MovablePrespawn")

 public:
  struct EditorReferences {
    std::vector<std::shared_ptr<const Engine::Spline>> splines;

    // The first spline; none without one.
    std::shared_ptr<const Engine::Spline> GetRandomSpline() const {
      return splines.empty() ? nullptr : splines.front();
    }
  };

  // The placement is repeated this many times, identically.
  static constexpr int kPasses = 5;

  EditorReferences references;

 protected:
  void Start() override;
};

}  // namespace Game
