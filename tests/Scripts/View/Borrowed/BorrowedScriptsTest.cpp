/*
 * Exercises two small scripts on simulated frames: PlayerControl, which steers an object by
 * dragging and shows the chosen character, and CollectibleDestroy, which fills a circle and
 * enlarges the player. Drags come from a scripted pointer that advances as frames are stepped, and
 * the chosen character comes from the stored preferences. Screen size and preferences are global,
 * so the fixture saves the one and deletes its key in the other afterwards.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Input.h"
#include "Platform/Engine/Physics/LayerMask.h"
#include "Platform/Engine/Physics/PhysicsFixture.h"
#include "Platform/Engine/Prefs.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/UI/Image.h"
#include "Scripts/View/Borrowed/CollectibleDestroy.h"
#include "Scripts/View/Borrowed/PlayerControl.h"

using namespace Game::Borrowed;

namespace {

class BorrowedScriptsTest : public TestSupport::PhysicsTest {
 protected:
  void SetUp() override {
    _screen = Engine::Screen::state();
    // Width and height differ on purpose of the sums below: the follow threshold of 0.1 gives 100
    // px from the height of 1000, while movement divides the offset by the width of 500.
    Engine::Screen::state().width = 500;
    Engine::Screen::state().height = 1000;
  }
  void TearDown() override {
    Engine::Screen::state() = _screen;
    Engine::Prefs::DeleteKey(PlayerControl::SELECTED_CHARACTER_KEY);
  }

 private:
  Engine::ScreenState _screen;
};

TEST_F(BorrowedScriptsTest, ThePressPointTrailsAFarPointerAtTheThresholdAndTheOffsetMovesTheObject) {
  auto* control = Engine::SceneObject::Create("player")->AddComponent<PlayerControl>();
  control->screenPositionFollowThreshold = 0.1f;
  control->movespeed = 2.0f;
  // One pointer event is used up per step, so the three steps below see the press, the 40 px move
  // and the 150 px move in turn.
  Engine::Input::Script().Press({200, 300}).MoveTo({240, 300}).MoveTo({350, 300});
  Step(1, 0.1f);
  EXPECT_FLOAT_EQ(control->clickedScreenPosition.x, 200.0f);
  Step(1, 0.1f);
  EXPECT_FLOAT_EQ(control->clickedScreenPosition.x, 200.0f) << "40 px is within 100";
  const float afterNear = control->transform().position().x;
  // An offset of 40 px gives 40 / 500 * 2 * 0.1 = 0.016 units. The frame of the press adds
  // nothing, as its offset is zero.
  EXPECT_NEAR(afterNear, 40.0f / 500.0f * 2.0f * 0.1f, 1e-5f);
  Step(1, 0.1f);
  // 150 px away: the press point is dragged to 100 px behind the pointer.
  EXPECT_FLOAT_EQ(control->clickedScreenPosition.x, 250.0f);
  EXPECT_FLOAT_EQ(control->clickedScreenPosition.y, 300.0f);
  // The press point is moved before the offset is used, so this frame counts 350 - 250 = 100 px
  // and not 150, which gives 0.04 units. The threshold thus also caps the speed.
  EXPECT_NEAR(control->transform().position().x - afterNear, 100.0f / 500.0f * 2.0f * 0.1f, 1e-5f);
  EXPECT_FLOAT_EQ(control->transform().position().z, 0.0f);
  Engine::Input::Script().Release();
  Step(1, 0.1f);
  const Engine::Vector3 released = control->transform().position();
  Step(1, 0.1f);
  EXPECT_EQ(control->transform().position(), released) << "nothing moves once let go";
}

TEST_F(BorrowedScriptsTest, TheChosenCharacterShowsAtStartDefaultingToTheRabbit) {
  struct Case {
    const char* stored;
    int shown;  // index among fox, Rabbit, Rabbit; -1 for none
  };
  // With nothing stored the name "Rabbit" is used, and only the first of the two objects with that
  // name is shown. A stored name that matches none shows nothing and does not fall back to the
  // default.
  const Case cases[] = {{nullptr, 1}, {"fox", 0}, {"owl", -1}};
  for (const Case& c : cases) {
    if (c.stored)
      Engine::Prefs::SetString(PlayerControl::SELECTED_CHARACTER_KEY, c.stored);
    else
      Engine::Prefs::DeleteKey(PlayerControl::SELECTED_CHARACTER_KEY);
    std::vector<Engine::SceneObject*> characters;
    for (const char* name : {"fox", "Rabbit", "Rabbit"}) {
      characters.push_back(Engine::SceneObject::Create(name));
      // All start hidden, so an active one can only have been switched on by the control.
      characters.back()->SetActive(false);
    }
    auto* control = Engine::SceneObject::Create("player")->AddComponent<PlayerControl>();
    // The list has to be filled before the first step, because the choice is made when the
    // component starts.
    for (auto* character : characters) control->characters.emplace_back(character);
    Step();
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(characters[static_cast<std::size_t>(i)]->activeSelf(), i == c.shown) << c.shown << " " << i;
  }
}

TEST_F(BorrowedScriptsTest, EveryThirtiethEatenObjectGrowsThePlayerAndRestartsTheCircle) {
  Engine::SceneObject* player = Engine::SceneObject::Create("player");
  auto* eater = Engine::SceneObject::Create("eater")->AddComponent<CollectibleDestroy>();
  auto* circle = Engine::SceneObject::Create("circle")->AddComponent<Engine::Image>();
  circle->SetFillAmount(0.0f);
  eater->image = circle;
  eater->Player = player;
  int grown = 0;
  // Keeps the number of the call that first made the player larger. The bound of 200 ends the loop
  // if that never happens, and the 0 left in the variable then fails the check below.
  for (int i = 0; i < 200 && grown == 0; ++i) {
    eater->AdvanceCircle(CollectibleDestroy::kObjectsPerCircle);
    if (player->transform().localScale().x > 1.0f) grown = i + 1;
  }
  // Thirty thirtieths in single precision may fall short of 1 by a hair; the clamp then closes it.
  EXPECT_GE(grown, 30);
  EXPECT_LE(grown, 31);
  EXPECT_NEAR(player->transform().localScale().y, 1.1f, 1e-6f);
  // Growth and restart belong to the same call: the loop stops at once after growth, so any
  // leftover fill would be seen here.
  EXPECT_EQ(circle->fillAmount(), 0.0f);
}

}  // namespace
