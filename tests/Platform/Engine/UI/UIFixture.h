// A runtime with a 1080 x 1920 screen and helpers that build UI elements the way screens do.
#pragma once

#include <string>

#include "Platform/Engine/Screen.h"
#include "Platform/Engine/UI/UI.h"
#include "Support/EngineFixture.h"

namespace TestSupport {

class UITest : public EngineTest {
 protected:
  void SetUp() override {
    Engine::Screen::state().width = 1080;
    Engine::Screen::state().height = 1920;
    Engine::Screen::state().safeArea = {0.0f, 0.0f, 1080.0f, 1920.0f};
  }

  static Engine::Canvas* MakeCanvas(std::string name = "Canvas", int sortingOrder = 0) {
    auto* rt = Engine::RectTransform::Create(std::move(name));
    auto* canvas = rt->sceneObject().AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
  }

  // A child rectangle of `size` whose centre sits `offset` from the parent's centre.
  static Engine::RectTransform* MakeRect(Engine::Component& parent, std::string name, Engine::Vector2 offset,
                                         Engine::Vector2 size) {
    auto* rt = Engine::RectTransform::Create(std::move(name), &parent.transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(offset);
    return rt;
  }

  // A button with an image as its target graphic, and a click counter.
  static Engine::Button* MakeButton(Engine::Component& parent, std::string name, Engine::Vector2 offset,
                                    Engine::Vector2 size, int* clicks = nullptr) {
    Engine::RectTransform* rt = MakeRect(parent, std::move(name), offset, size);
    rt->sceneObject().AddComponent<Engine::Image>();
    auto* button = rt->sceneObject().AddComponent<Engine::Button>();
    if (clicks) button->onClick().Subscribe([clicks] { ++*clicks; });
    return button;
  }

  // Screen point of the centre of an element on an overlay canvas.
  static Engine::Vector2 CentreOf(const Engine::RectTransform& rt) {
    auto c = rt.GetWorldCorners();
    return {(c[0].x + c[2].x) / 2.0f, (c[0].y + c[2].y) / 2.0f};
  }

  static Engine::InputScript& Script() { return Engine::Input::Script(); }
};

}  // namespace TestSupport
