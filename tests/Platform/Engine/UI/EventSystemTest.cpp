/*
 * Follows scripted touches through raycasting to the components that handle them. RaycastAll lists
 * hits with the topmost first; a touch goes to that first element and bubbles up to a parent when
 * the element has no handler. PointerRecorder writes the events it hears into a log and
 * RecordingButton the visual states it passes through, so tests can compare whole sequences. Step
 * plays one scripted action per frame: a tap needs two, and a drag of n moves needs n + 2. With
 * the default screen, offset (0, 0) is pixel (540, 960).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.h"

using namespace Engine;

namespace {

class EventSystemTest : public TestSupport::UITest {};

// Hears every pointer event, as "name.Event".
class PointerRecorder : public Behaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
  ENGINE_COMPONENT("Test.PointerRecorder")

 public:
  // Not owned, and Note uses it without a check, so it must be set before the first event arrives.
  std::vector<std::string>* log = nullptr;
  // One entry per Drag in the log, in the same order.
  std::vector<Vector2> dragDeltas;

  void OnPointerDown(PointerEventData&) override { Note("Down"); }
  void OnPointerUp(PointerEventData&) override { Note("Up"); }
  void OnPointerClick(PointerEventData&) override { Note("Click"); }
  void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
  void OnPointerExit(PointerEventData&) override { Note("Exit"); }
  void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
  void OnDrag(PointerEventData& e) override {
    Note("Drag");
    dragDeltas.push_back(e.delta);
  }
  void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }

 private:
  // Prefixes the object's name, so recorders on several objects could share a log and still be
  // told apart.
  void Note(const char* what) { log->push_back(name() + "." + what); }
};

// A button that lists the states it was shown in.
class RecordingButton : public Button {
  ENGINE_COMPONENT("Test.RecordingButton")

 public:
  std::vector<SelectionState> shown;

 protected:
  // Records the state, then hands on to Button; without that call the tint and sprite checks would
  // find nothing changed.
  void DoStateTransition(SelectionState state, bool instant) override {
    shown.push_back(state);
    Button::DoStateTransition(state, instant);
  }
};

using Log = std::vector<std::string>;

TEST_F(EventSystemTest, ATapReachesOnlyTheTopMostElementAndPassesGroupsThatDoNotBlock) {
  Canvas* canvas = MakeCanvas();
  int below = 0, top = 0;
  MakeButton(*canvas, "under", {0, 0}, {400, 400}, &below);
  RectTransform* popup = MakeRect(*canvas, "popup", {0, 0}, {600, 600});
  popup->sceneObject().AddComponent<Image>();
  auto* group = popup->sceneObject().AddComponent<CanvasGroup>();
  Button* onTop = MakeButton(*popup, "onTop", {0, 0}, {200, 200}, &top);
  const Vector2 centre = CentreOf(onTop->GetComponent<Image>()->rectTransform());

  Script().Tap(centre);
  Step(2);
  EXPECT_EQ(top, 1);
  EXPECT_EQ(below, 0);

  // The popup's backdrop takes the tap beside its button: nothing below hears it.
  Script().Tap(centre + Vector2{150, 0});
  Step(2);
  EXPECT_EQ(top, 1);
  EXPECT_EQ(below, 0);

  // A group that lets rays through hides its whole subtree from them.
  group->SetBlocksRaycasts(false);
  // onTop lies inside the group too, so it is skipped along with the backdrop and the tap falls
  // through to the button underneath.
  Script().Tap(centre);
  Step(2);
  EXPECT_EQ(top, 1);
  EXPECT_EQ(below, 1);
}

TEST_F(EventSystemTest, SiblingOrderAndCanvasSortingOrderDecideWhatIsOnTop) {
  Canvas* high = MakeCanvas("high", 5);
  Canvas* low = MakeCanvas("low", 0);
  int inHigh = 0, first = 0, second = 0;
  MakeButton(*high, "inHigh", {0, 0}, {100, 100}, &inHigh);
  Button* a = MakeButton(*low, "first", {0, 0}, {100, 100}, &first);
  MakeButton(*low, "second", {0, 0}, {100, 100}, &second);
  const Vector2 centre{540, 960};

  // Needs at least one hit at the centre, as front() on an empty result is undefined.
  auto topName = [&] { return EventSystem::RaycastAll(centre).front().gameObject->name(); };
  EXPECT_EQ(topName(), "inHigh");
  // Covered elements are listed as well, not just the topmost.
  EXPECT_EQ(EventSystem::RaycastAll(centre).size(), 3u);
  // This puts the canvas below the other one, whose order is 0. Within that canvas the later
  // sibling wins.
  high->SetSortingOrder(-1);
  EXPECT_EQ(topName(), "second");  // drawn last in its canvas
  a->transform().SetAsLastSibling();
  EXPECT_EQ(topName(), "first");
  high->SetEnabled(false);
  // A disabled canvas takes its elements out of raycasting; the two buttons on the other one
  // remain.
  EXPECT_EQ(EventSystem::RaycastAll(centre).size(), 2u);

  Script().Tap(centre);
  Step(2);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second + inHigh, 0);
}

TEST_F(EventSystemTest, ADisabledButtonGetsNoClickButStillCoversWhatIsBelow) {
  Canvas* canvas = MakeCanvas();
  int below = 0, clicks = 0;
  MakeButton(*canvas, "below", {0, 0}, {300, 300}, &below);
  Button* button = MakeButton(*canvas, "button", {0, 0}, {300, 300}, &clicks);
  const Vector2 centre{540, 960};

  button->SetInteractable(false);
  Script().Tap(centre);
  Step(2);
  // Click() called from code must obey the same rule as a tap.
  button->Click();
  EXPECT_EQ(clicks, 0);
  // The disabled button still absorbs the ray, so the one below must not hear the tap.
  EXPECT_EQ(below, 0);
  EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);

  // A non-interactable group disables the buttons under it, and shows it.
  button->SetInteractable(true);
  auto* group = canvas->sceneObject().AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  // No frame has passed: a change to the group reaches the state of the buttons under it at once.
  EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
  Script().Tap(centre);
  Step(2);
  button->Click();
  EXPECT_EQ(clicks, 0);

  group->SetInteractable(true);
  EXPECT_EQ(button->currentSelectionState(), SelectionState::Normal);
  Script().Tap(centre);
  Step(2);
  button->Click();
  // One click from the tap and one from Click().
  EXPECT_EQ(clicks, 2);

  // A button switched off or hidden cannot be clicked either.
  button->SetEnabled(false);
  button->Click();
  // Enabled again first, so that the next Click() is refused for the inactive object alone.
  button->SetEnabled(true);
  button->sceneObject().SetActive(false);
  button->Click();
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, StateTransitionsFollowTheFingerAndTintTheTarget) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rt = MakeRect(*canvas, "button", {0, 0}, {200, 200});
  auto* image = rt->sceneObject().AddComponent<Image>();
  auto* button = rt->sceneObject().AddComponent<RecordingButton>();
  using S = SelectionState;
  // Adding the component already shows one state, which is why the lists below begin with Normal.
  EXPECT_EQ(button->shown, (std::vector<S>{S::Normal}));

  Script().Press({540, 960});
  Step();
  // The finger enters before it presses, both in the same frame, so Highlighted comes just before
  // Pressed.
  EXPECT_EQ(button->shown, (std::vector<S>{S::Normal, S::Highlighted, S::Pressed}));
  EXPECT_EQ(image->tintColor(), button->colors().pressedColor);
  // Pressing selects the button, and the selection outlasts the release.
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), &button->sceneObject());

  // Sliding off and back: the press shows only while the finger is over the button.
  Script().MoveTo({100, 100}).MoveTo({540, 960}).Release();
  Step(3);
  // Sliding off shows Selected, since the button keeps the selection; sliding back shows Pressed
  // again with no Highlighted between; the release ends in Selected.
  EXPECT_EQ(button->shown, (std::vector<S>{S::Normal, S::Highlighted, S::Pressed, S::Selected, S::Pressed, S::Selected}));
  EXPECT_EQ(image->tintColor(), button->colors().selectedColor);

  // A tap elsewhere drops the selection.
  Script().Tap({100, 100});
  // The button covers x 440 to 640, so (100, 100) hits nothing, and that clears the selection.
  Step(2);
  EXPECT_EQ(button->shown.back(), S::Normal);
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);

  button->SetInteractable(false);
  EXPECT_EQ(button->shown.back(), S::Disabled);
  EXPECT_EQ(image->tintColor(), button->colors().disabledColor);
  std::size_t count = button->shown.size();
  button->SetInteractable(false);
  // Setting the same value again must not run another transition.
  EXPECT_EQ(button->shown.size(), count);

  // A sprite swap shows the state's sprite in place of the image's own.
  auto pressed = std::make_shared<Sprite>("pressed", Rect{0, 0, 10, 10});
  button->SetInteractable(true);
  button->SetTransition(Selectable::Transition::SpriteSwap);
  // The second entry is the sprite for the pressed state; the null ones mean no replacement.
  button->SetSpriteState({nullptr, pressed, nullptr, nullptr});
  Script().Press({540, 960});
  Step();
  EXPECT_EQ(image->activeSprite(), pressed);
  Script().Release();
  Step();
  // The state after the release has no sprite of its own, so the override is removed and the image
  // shows its own sprite again.
  EXPECT_EQ(image->overrideSprite(), nullptr);
}

TEST_F(EventSystemTest, PointerEventsArriveInOrderWithPositionsAndDeltas) {
  Canvas* canvas = MakeCanvas();
  Log log;
  RectTransform* panel = MakeRect(*canvas, "panel", {0, 0}, {600, 600});
  panel->sceneObject().AddComponent<Image>();
  auto* recorder = panel->sceneObject().AddComponent<PointerRecorder>();
  recorder->log = &log;
  // A child without handlers: events bubble up to the panel.
  MakeRect(*panel, "label", {0, 0}, {100, 100})->sceneObject().AddComponent<Text>();

  // 60 pixels in 3 moves make 20 each; with the press and the release that is 5 frames.
  Script().Drag({540, 960}, {600, 960}, 3);
  Step(5);
  // The panel is both the pressed and the dragged object, so it keeps its click after a drag.
  // Click comes before EndDrag, and lifting the finger ends with Exit.
  EXPECT_EQ(log, (Log{"panel.Enter", "panel.Down", "panel.BeginDrag", "panel.Drag", "panel.Drag", "panel.Drag",
                      "panel.Up", "panel.Click", "panel.EndDrag", "panel.Exit"}));
  // The first move (20 px) passes the threshold of 10 and starts the drag.
  EXPECT_EQ(recorder->dragDeltas, (std::vector<Vector2>(3, Vector2(20, 0))));

  // Released outside: no click.
  log.clear();
  // The panel covers x 240 to 840 and y 660 to 1260, so the single move leaves it.
  Script().Drag({540, 960}, {1000, 100}, 1);
  Step(3);
  // Exit comes before BeginDrag, yet the panel still gets the drag and the Up, because both stay
  // with the object that was pressed.
  EXPECT_EQ(log, (Log{"panel.Enter", "panel.Down", "panel.Exit", "panel.BeginDrag", "panel.Drag", "panel.Up",
                      "panel.EndDrag"}));

  // A canceled touch ends without a click.
  log.clear();
  Script().Press({540, 960}).Cancel();
  Step(2);
  // Up is still sent, so a handler can undo its pressed look.
  EXPECT_EQ(log, (Log{"panel.Enter", "panel.Down", "panel.Up", "panel.Exit"}));
}

TEST_F(EventSystemTest, DraggingAScrollViewTakesTheClickFromTheButtonPressed) {
  Canvas* canvas = MakeCanvas();
  RectTransform* view = MakeRect(*canvas, "view", {0, 0}, {400, 400});
  view->sceneObject().AddComponent<Image>();
  auto* scroll = view->sceneObject().AddComponent<ScrollRect>();
  RectTransform* content = MakeRect(*view, "content", {0, 0}, {400, 1200});
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  // With free movement and no inertia the content moves exactly as far as the finger, so the
  // distance can be checked.
  scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
  scroll->SetInertia(false);
  int clicks = 0;
  MakeButton(*content, "row", {0, 0}, {400, 100}, &clicks);

  // Four moves of 25 pixels; press and release make it 6 frames.
  Script().Drag({540, 960}, {540, 1060}, 4);
  Step(6);
  // The row travels with the finger and is still under it at the release. The click is lost
  // because the drag went to another object, the scroll view.
  EXPECT_EQ(clicks, 0);
  // The pixels spent on passing the drag threshold count too: the full 100 arrive.
  EXPECT_NEAR(content->anchoredPosition().y, 100, 1e-3f);

  // The row's centre has moved from 960 to 1060 with the content.
  Script().Tap({540, 1060});
  Step(2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TellsWhetherAFingerIsOverTheUI) {
  Canvas* canvas = MakeCanvas();
  MakeButton(*canvas, "button", {0, 0}, {200, 200});
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
  // Two fingers, 0 on the button and 1 in the empty corner; each press takes one frame.
  Script().Press({540, 960}, 0).Press({10, 10}, 1);
  Step(2);
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject(1));
  // A finger that never touched the screen gives false rather than an error.
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject(7));
  // Elements that do not take raycasts do not count.
  canvas->GetComponentInChildren<Image>()->SetRaycastTarget(false);
  // Finger 0 still rests there and no frame has passed, yet the answer changes at once.
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, AHandlerThatThrowsIsLoggedAndTheOthersStillHearTheEvent) {
  Canvas* canvas = MakeCanvas();
  int clicks = 0;
  Button* button = MakeButton(*canvas, "button", {0, 0}, {200, 200}, &clicks);
  button->onClick().Subscribe([] { throw std::runtime_error("boom"); });
  Log log;
  // A second click handler on the same object: it hears the click only if the button's exception
  // is caught for that handler alone.
  auto* recorder = button->sceneObject().AddComponent<PointerRecorder>();
  recorder->log = &log;
  Script().Tap({540, 960});
  Step(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "button.Click"), 1);
  // The local log hides the fixture's method of the same name, hence this->.
  EXPECT_EQ(this->log().CountContaining(LogType::Exception, "OnPointerClick"), 1u);
}

TEST_F(EventSystemTest, MasksClipRaycasts) {
  Canvas* canvas = MakeCanvas();
  RectTransform* view = MakeRect(*canvas, "view", {0, 0}, {200, 200});
  view->sceneObject().AddComponent<RectMask2D>();
  int clicks = 0;
  // The row spans y 1010 to 1210, but the mask shows y 860 to 1060.
  MakeButton(*view, "row", {0, 150}, {200, 200}, &clicks);
  // 1160 is on the row but outside the mask; 1040 is inside both. Just the second tap may click.
  Script().Tap({540, 960 + 200}).Tap({540, 960 + 80});
  Step(4);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
