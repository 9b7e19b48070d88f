// A fresh runtime per test, with the log captured.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Platform/Engine/Engine.h"

namespace TestSupport {

class EngineTest : public ::testing::Test {
 protected:
  Engine::Runtime& runtime() { return *_runtime; }
  Engine::LogCapture& log() { return _log; }
  // One frame of 1/60 s unless told otherwise.
  void Step(int frames = 1, float dt = 1.0f / 60.0f) { _runtime->Frames(frames, dt); }

 private:
  Engine::LogCapture _log;
  std::unique_ptr<Engine::Runtime> _runtime = std::make_unique<Engine::Runtime>();
};

}  // namespace TestSupport
