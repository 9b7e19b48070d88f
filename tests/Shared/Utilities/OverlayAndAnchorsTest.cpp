/*
 * Checks how a rectangle's anchors are classified and how the frame rate overlay creates itself,
 * smooths the frame time and draws its label. Both work on scene objects, so a runtime is needed,
 * and the label appears as frames are stepped.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Screen.h"
#include "Shared/Utilities/FPSRenderer.h"
#include "Shared/Utilities/UIAnchorUtils.h"
#include "Support/EngineFixture.h"

using Shared::Utilities::FPSRenderer;
using Shared::Utilities::UIAnchorUtils;
using AnchorType = UIAnchorUtils::AnchorType;

namespace {

class OverlayAndAnchorsTest : public TestSupport::EngineTest {};

TEST_F(OverlayAndAnchorsTest, AnchorTypesFollowTheTableInOrder) {
  struct Case {
    Engine::Vector2 min, max;
    AnchorType type;
  };
  const Case cases[] = {
      {{0, 0}, {0, 0}, AnchorType::BottomLeft},
      {{0.5f, 1}, {0.5f, 1}, AnchorType::TopCenter},
      {{1, 0.5f}, {1, 0.5f}, AnchorType::MiddleRight},
      {{0.5f, 0.5f + 1e-6f}, {0.5f, 0.5f}, AnchorType::MiddleCenter},  // approximate equality
      {{0, 0}, {1, 1}, AnchorType::Stretch},
      {{0, 0.5f}, {1, 0.5f}, AnchorType::StretchHorizontally},
      {{0, 0.5f + 1e-6f}, {1, 0.5f}, AnchorType::Custom},  // the stretch rows compare exactly
      {{0.5f, 0}, {0.5f, 1}, AnchorType::StretchVertically},
      {{0.2f, 0.1f}, {0.7f, 0.9f}, AnchorType::Custom},
  };
  auto* rect = Engine::RectTransform::Create("r");
  for (const auto& c : cases) {
    // One rectangle serves all rows, so both anchors are set each time; one left from the row
    // before would change the type.
    rect->SetAnchorMin(c.min);
    rect->SetAnchorMax(c.max);
    EXPECT_EQ(UIAnchorUtils::GetAnchorType(rect), c.type) << Engine::Enum<AnchorType>::Name(c.type);
  }
  EXPECT_EQ(UIAnchorUtils::GetAnchorType(nullptr), AnchorType::Custom);
}

TEST_F(OverlayAndAnchorsTest, OverlayCreatesItselfOnceAndConvergesOnTheFrameTime) {
  FPSRenderer& overlay = FPSRenderer::Instance();
  EXPECT_EQ(&FPSRenderer::Instance(), &overlay);
  EXPECT_EQ(overlay.name(), "FPSRenderer");
  EXPECT_TRUE(overlay.sceneObject().isPersistent());
  // The meter smooths, so it takes many equal frames to settle on 0.02 seconds, which is 20 ms or
  // 1 / 0.02 = 50 frames per second.
  Step(200, 0.02f);
  auto labels = Engine::GUI::labels();
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, "20.0 ms (50 fps)");
  EXPECT_EQ(labels[0].position, Engine::Rect(10, 10, 100, 20));
  // The font grows by 2 percent of the screen's height: a height of 1000 gives 20 + 15 = 35.
  EXPECT_EQ(labels[0].style.fontSize, Engine::Screen::height() * 2 / 100 + 15);
  EXPECT_EQ(labels[0].style.textColor, Engine::Color(0, 1, 0, 1));
  // Paused: the smoothing holds.
  Engine::Time::SetTimeScale(0.0f);
  float held = overlay.meter().deltaTime();
  // Frames of 0.5 seconds would pull the average up visibly if they were counted, so exact
  // equality shows that they are not.
  Step(5, 0.5f);
  EXPECT_EQ(overlay.meter().deltaTime(), held);
}

}  // namespace
