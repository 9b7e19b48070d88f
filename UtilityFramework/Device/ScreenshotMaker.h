// A developer aid: the key C captures the screen into the data folder, named by the local time.
#pragma once

#include <string>

#include "Platform/Engine/Behaviour.h"

class ScreenshotMaker : public Engine::Behaviour {
  ENGINE_COMPONENT("ScreenshotMaker")

 public:
  // To "<data folder>/Screenshot/Screen<yyyy-MM-dd_HH-mm-ss>.png".
  void MakeScreenshot();

 protected:
  void Update() override;

 private:
  std::string _date;
};
