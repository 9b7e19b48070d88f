/*
 * Scripted touches and mouse moves are played frame by frame, and what the input components
 * announce is compared with a full expected list. In most tests scoped handlers append a line of
 * text to a shared vector, Script() queues the actions, Step() advances the frames, and the final
 * comparison covers order and count as well as values. The swipe tests work on the SwipeControl
 * singleton instead, mostly by calling its touch methods directly and then reading its type, its
 * log lines or the types sent to subscribers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/UI/UIFixture.h"
#include "UtilityFramework/Input/FullScreenTouchHandler.h"
#include "UtilityFramework/Input/InputTouch.h"
#include "UtilityFramework/Input/SwipeControl.h"

using namespace Engine;

namespace {

// Both vector types print through one name. Calls such as Text({300, 400, 0}) pick this overload
// by their three values, while two-value calls spell out Vector2.
std::string Text(Vector3 v) { return v.ToString(); }
std::string Text(Vector2 v) { return v.ToString(); }

class TouchInputTest : public TestSupport::UITest {
 protected:
  // The singleton outlives a single test, so it is reset for each fixture; otherwise the type and
  // first touch position of one test could leak into the next.
  TouchInputTest() { SwipeControl::ResetInstance(); }

  // A full-screen surface on a canvas drawn at `scale` screen pixels per unit.
  FullScreenTouchHandler* MakeSurface(float scale) {
    Canvas* canvas = MakeCanvas();
    canvas->SetScaleFactor(scale);
    Canvas::ForceUpdateCanvases();
    RectTransform* rt = RectTransform::Create("Surface", &canvas->transform());
    // Anchors on opposite corners with a zero size delta make the rectangle match the canvas
    // exactly, whatever the scale.
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetSizeDelta({0.0f, 0.0f});
    rt->sceneObject().AddComponent<Image>();
    return rt->sceneObject().AddComponent<FullScreenTouchHandler>();
  }

  // Filled in call order. The handlers reach it through the fixture, and their subscriptions are
  // locals of the test body, so they end before this vector is destroyed.
  std::vector<std::string> events;
};

TEST_F(TouchInputTest, FullScreenSurfaceReportsCanvasUnits) {
  Screen::state().width = 1600;
  Screen::state().height = 2400;
  FullScreenTouchHandler* surface = MakeSurface(1.25f);  // 1920 units high
  EXPECT_FLOAT_EQ(surface->pixelsPerUnit(), 1.25f);
  // Pixels are divided by the scale: 1200 / 1.25 = 960 and 600 / 1.25 = 480.
  EXPECT_EQ(surface->ToUnitSpace({1200.0f, 600.0f}), Vector2(960.0f, 480.0f));

  using Surface = FullScreenTouchHandler;
  // The events belong to the class, not to one surface, so the subscription needs no instance.
  auto down = Surface::OnTouchDown().Scoped([&](Vector2 p) { events.push_back("down " + Text(p)); });
  auto up = Surface::OnTouchUp().Scoped([&](Vector2 p) { events.push_back("up " + Text(p)); });
  auto begin = Surface::OnTouchBeginDrag().Scoped([&](Vector2 p) { events.push_back("begin " + Text(p)); });
  auto drag =
      Surface::OnTouchDrag().Scoped([&](Vector2 p, Vector2 d) { events.push_back("drag " + Text(p) + Text(d)); });
  auto end = Surface::OnTouchEndDrag().Scoped([&](Vector2 p) { events.push_back("end " + Text(p)); });

  // A press without movement must give only down and up, with none of the three drag events.
  Script().Tap({1200.0f, 600.0f});
  Step(2);
  EXPECT_EQ(events, (std::vector<std::string>{"down " + Text(Vector2(960, 480)), "up " + Text(Vector2(960, 480))}));

  events.clear();
  // Press, two moves and release take four frames. Each move covers 100 pixels, which is 80 units,
  // so x runs 80, 160, 240.
  Script().Drag({100.0f, 100.0f}, {300.0f, 100.0f}, 2);
  Step(4);
  // The first move raises both begin and drag, at the position already moved to and not at the
  // press point. On release, up comes before end.
  EXPECT_EQ(events, (std::vector<std::string>{
                        "down " + Text(Vector2(80, 80)),
                        "begin " + Text(Vector2(160, 80)),
                        "drag " + Text(Vector2(160, 80)) + Text(Vector2(80, 0)),
                        "drag " + Text(Vector2(240, 80)) + Text(Vector2(80, 0)),
                        "up " + Text(Vector2(240, 80)),
                        "end " + Text(Vector2(240, 80)),
                    }));
}

TEST_F(TouchInputTest, SurfaceWithoutARectangleWarnsAndKeepsPixels) {
  auto* handler = SceneObject::Create("Plain")->AddComponent<FullScreenTouchHandler>();
  // With no rectangle to take a scale from, the handler falls back to 1, so positions stay in
  // pixels.
  EXPECT_EQ(handler->pixelsPerUnit(), 1.0f);
  EXPECT_TRUE(log().Contains("FullScreenTouchHandler requires RectTransform"));
}

TEST_F(TouchInputTest, InputTouchFollowsTheFirstTouchNotOverTheUi) {
  Canvas* canvas = MakeCanvas();
  MakeButton(*canvas, "Pause", {0.0f, 800.0f}, {200.0f, 200.0f});  // around (540, 1760)
  auto* input = SceneObject::Create("Input")->AddComponent<InputTouch>();
  // The test never asks for persistence; the component marks its own object, so it outlives scene
  // changes.
  EXPECT_TRUE(input->sceneObject().isPersistent());
  auto down = InputTouch::OnTouchDown().Scoped([&](Vector3 p) { events.push_back("down " + Text(p)); });
  auto hold =
      InputTouch::OnTouchHold().Scoped([&](Vector3 p, Vector3 o) { events.push_back("hold " + Text(p) + Text(o)); });
  auto up = InputTouch::OnTouchUp().Scoped([&](Vector3 p) { events.push_back("up " + Text(p)); });

  // Finger 0 lands on the button and is never released, so the later events must come from finger
  // 1 while finger 0 is still down.
  Script().Press({540.0f, 1760.0f}, 0);
  Step();
  EXPECT_TRUE(events.empty()) << "the first finger is on the button";
  Script().Press({300.0f, 400.0f}, 1);
  Script().MoveTo({330.0f, 500.0f}, 1);
  Script().Wait();
  Script().Release(1);
  Step(4);
  // The hold offset is measured from the press point: (330, 500) minus (300, 400) is (30, 100),
  // with the vertical part stored in z. The Wait frame shows this, since the finger is still and
  // the offset stays (30, 0, 100) instead of dropping to zero.
  EXPECT_EQ(events, (std::vector<std::string>{
                        "down " + Text({300, 400, 0}),
                        "hold " + Text({330, 500, 0}) + Text({30, 0, 100}),
                        "hold " + Text({330, 500, 0}) + Text({30, 0, 100}),
                        "up " + Text({330, 500, 0}),
                    }));
}

TEST_F(TouchInputTest, InputTouchSkipsCancelledTouches) {
  SceneObject::Create("Input")->AddComponent<InputTouch>();
  auto down = InputTouch::OnTouchDown().Scoped([&](Vector3 p) { events.push_back("down " + Text(p)); });
  auto up = InputTouch::OnTouchUp().Scoped([&](Vector3 p) { events.push_back("up " + Text(p)); });
  Script().Press({10.0f, 10.0f}, 0);
  Step();
  Script().Cancel(0);
  Script().Press({20.0f, 20.0f}, 1);
  Step(2);
  // The cancelled finger gives no up, yet it stops being followed, so the next press is announced
  // and two downs stand in a row. Code that pairs each down with an up must allow for this.
  EXPECT_EQ(events, (std::vector<std::string>{"down " + Text({10, 10, 0}), "down " + Text({20, 20, 0})}));
}

TEST_F(TouchInputTest, TheMouseReportsMovementSinceTheLastFrame) {
  // Off mobile the component follows the mouse, whose hold offset has a different meaning from the
  // one for touches.
  Application::SetIsMobilePlatform(false);
  SceneObject::Create("Input")->AddComponent<InputTouch>();
  auto down = InputTouch::OnTouchDown().Scoped([&](Vector3 p) { events.push_back("down " + Text(p)); });
  auto hold =
      InputTouch::OnTouchHold().Scoped([&](Vector3 p, Vector3 o) { events.push_back("hold " + Text(p) + Text(o)); });
  auto up = InputTouch::OnTouchUp().Scoped([&](Vector3 p) { events.push_back("up " + Text(p)); });
  Script().Press({100.0f, 100.0f}).MoveTo({110.0f, 120.0f}).MoveTo({115.0f, 120.0f}).Release();
  Step(4);
  // The second hold reports (5, 0, 0), the step from 110 to 115. Measured from the press point, as
  // for touches, it would be (15, 0, 20).
  EXPECT_EQ(events, (std::vector<std::string>{
                        "down " + Text({100, 100, 0}),
                        "hold " + Text({110, 120, 0}) + Text({10, 0, 20}),
                        "hold " + Text({115, 120, 0}) + Text({5, 0, 0}),
                        "up " + Text({115, 120, 0}),
                    }));
}

TEST_F(TouchInputTest, SwipeDirectionsAfterTheTurn) {
  // The expected type is opposite to the finger's movement: a drag towards +x gives Left and one
  // towards +y gives Down. The larger component after the turn decides the axis, and the log shows
  // the x distance without its sign, so -64.3 appears as 64.27.
  struct Case {
    Vector3 to;
    ESwipeType type;
    std::string distances;
  };
  // The drag is turned by 40 degrees: right reads as (76.6, 64.3), up as (-64.3, 76.6).
  const Case cases[] = {
      {{100.0f, 0.0f, 0.0f}, ESwipeType::Left, "distanceX 76.6"},
      {{0.0f, 100.0f, 0.0f}, ESwipeType::Down, "distanceX 64.27"},
      {{-100.0f, 0.0f, 0.0f}, ESwipeType::Right, "distanceX 76.6"},
      {{0.0f, -100.0f, 0.0f}, ESwipeType::Up, "distanceX 64.27"},
  };
  SwipeControl* swipe = SwipeControl::I();
  for (const Case& c : cases) {
    // Opposite drags log the same distance, so a line left from an earlier case could satisfy this
    // one.
    log().Clear();
    // A new touch down restarts detection, which stops once a direction has been found.
    swipe->TouchDown({0.0f, 0.0f, 0.0f});
    swipe->TouchMove(c.to);
    EXPECT_EQ(swipe->type(), c.type) << c.to.ToString();
    EXPECT_TRUE(log().Contains(c.distances)) << c.to.ToString();
    EXPECT_TRUE(log().Contains("Swipe type " + Enum<ESwipeType>::Name(c.type))) << c.to.ToString();
  }
}

TEST_F(TouchInputTest, ShortDragsStayStartedAndEveryStateIsAnnounced) {
  SwipeControl* swipe = SwipeControl::I();
  std::vector<ESwipeType> seen;
  auto s = SwipeControl::OnSwipeChanged().Scoped([&](ESwipeType t) { seen.push_back(t); });
  swipe->TouchDown({0.0f, 0.0f, 0.0f});
  // Both moves are too short to count as a swipe. Each one logs the message and leaves the type at
  // Start, so a later, longer move can still decide.
  swipe->TouchMove({5.0f, 5.0f, 0.0f});
  swipe->TouchMove({6.0f, 2.0f, 0.0f});
  EXPECT_EQ(swipe->type(), ESwipeType::Start);
  EXPECT_EQ(log().CountContaining("No Swipe Detected!"), 2u);
  swipe->TouchMove({100.0f, 0.0f, 0.0f});
  swipe->TouchMove({0.0f, 300.0f, 0.0f});  // detection has stopped
  EXPECT_EQ(swipe->type(), ESwipeType::Left);
  // Setting the type it already has still notifies subscribers, which accounts for the second Left
  // in the list below.
  swipe->SetType(ESwipeType::Left);
  swipe->TouchUp({0.0f, 300.0f, 0.0f});
  swipe->TouchMove({0.0f, 300.0f, 0.0f});  // a move after the end starts again
  // After End, a move acts as a touch down: it stores its own position as the first one and
  // announces Start again.
  EXPECT_EQ(swipe->firstTouchPos, Vector3(0.0f, 300.0f, 0.0f));
  EXPECT_EQ(seen, (std::vector<ESwipeType>{ESwipeType::Start, ESwipeType::Left, ESwipeType::Left, ESwipeType::End,
                                           ESwipeType::Start}));
}

TEST_F(TouchInputTest, SwipeFromTouchesOfFingerZero) {
  SwipeControl* swipe = SwipeControl::I();
  Script().Drag({500.0f, 500.0f}, {400.0f, 500.0f}, 2);
  // Two frames cover the press and the first move of 50 pixels to the left, which is already
  // enough to be read as Right. The next two bring the last move and the release, hence End.
  Step(2);
  EXPECT_EQ(swipe->type(), ESwipeType::Right);
  Step(2);
  EXPECT_EQ(swipe->type(), ESwipeType::End);
}

}  // namespace
