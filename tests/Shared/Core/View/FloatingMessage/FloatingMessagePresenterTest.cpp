/*
 * Steps a floating message presenter through engine frames and checks how a message rises and
 * fades and when it is declined. A test starts the routine from Present on a host behaviour and
 * reads the answer from the handle: still running means taken, already ended means declined.
 * Unscaled time is moved to a chosen moment before presenting, because the answer depends on the
 * age of the app and on the presenter's previous message.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/UI.h"
#include "Shared/Core/View/FloatingMessage/FloatingMessage.h"
#include "Shared/Core/View/FloatingMessage/FloatingMessagePresenter.h"
#include "Support/EngineFixture.h"

using Shared::Core::View::FloatingMessage::FloatingMessage;
using Shared::Core::View::FloatingMessage::FloatingMessagePresenter;

namespace {

class Host : public Engine::Behaviour {
  ENGINE_COMPONENT("Test.Host")
};

class FloatingMessagePresenterTest : public TestSupport::EngineTest {
 protected:
  FloatingMessage* Message(float height = 100.0f) {
    auto* rect = Engine::RectTransform::Create("Message", parent);
    rect->SetSizeDelta({600.0f, height});
    rect->sceneObject().AddComponent<Engine::Text>();
    return rect->sceneObject().AddComponent<FloatingMessage>();
  }
  // Whether the presenter took the message (its routine goes on) or declined it.
  bool Shown(FloatingMessage* m) { return host->StartRoutine(presenter.Present(m)).IsRunning(); }
  // The target is a moment on the engine's clock, not a duration, and a moment already past steps
  // nothing. The 0.001 keeps a rounded sum of 0.05 steps that lands just below the target from
  // costing one more frame.
  void AdvanceTo(float seconds) {
    while (Engine::Time::unscaledTime() + 0.001f < seconds) Step(1, 0.05f);
  }

  Host* host = Engine::SceneObject::Create("host")->AddComponent<Host>();
  Engine::RectTransform* parent = Engine::RectTransform::Create("Messages");
  FloatingMessagePresenter presenter{std::nullopt, 3.0f};
};

TEST_F(FloatingMessagePresenterTest, TheTextGoesToTheLabelOnTheObject) {
  FloatingMessage* m = Message();
  m->SetText("No Internet Connection!");
  EXPECT_EQ(m->GetComponent<Engine::Text>()->text(), "No Internet Connection!");
}

TEST_F(FloatingMessagePresenterTest, RisesAQuarterOfTheScreenWhileFadingOnRealTime) {
  AdvanceTo(1.0f);
  FloatingMessage* m = Message();
  m->transform().SetLocalPosition({5.0f, -20.0f, 0.0f});
  m->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
  Engine::Time::SetTimeScale(0.0f);
  auto handle = host->StartRoutine(presenter.Present(m));
  EXPECT_EQ(m->transform().localPosition(), Engine::Vector3::zero());
  EXPECT_EQ(m->transform().localScale(), Engine::Vector3::one());
  auto* group = m->GetComponent<Engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->alpha(), 1.0f);
  EXPECT_EQ(presenter.Height(), Engine::Screen::height() / 4.0f);
  // 60 steps of 0.05 s make up the 3 s given to the presenter. The routine needs one more frame to
  // notice the end, hence the single step further down.
  Step(60, 0.05f);
  EXPECT_FLOAT_EQ(m->transform().localPosition().y, presenter.Height());
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  Step(1, 0.05f);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(FloatingMessagePresenterTest, DeclinesInTheFirstHalfSecondOfTheApp) {
  AdvanceTo(0.4f);
  EXPECT_FALSE(Shown(Message()));
  // Just 0.2 s after the declined message, so a declined one does not count as the previous
  // message for the time gap.
  AdvanceTo(0.6f);
  EXPECT_TRUE(Shown(Message()));
}

TEST_F(FloatingMessagePresenterTest, GatesByTimeAndByOverlap) {
  struct Case {
    const char* name;
    float after;  // seconds after the first message
    float secondHeight;
    bool secondShown;
  };
  // The first message (100 high) has risen about 462 of its 480 two seconds in.
  const Case cases[] = {
      {"one second after the previous", 1.0f, 100.0f, false},
      {"two seconds after, clear of the risen one", 2.0f, 100.0f, true},
      {"two seconds after, reaching into the risen one", 2.0f, 900.0f, false},
      {"after the previous one has finished", 3.5f, 2000.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FloatingMessagePresenter p{std::nullopt, 3.0f};
    AdvanceTo(Engine::Time::unscaledTime() + 1.0f);
    ASSERT_TRUE(host->StartRoutine(p.Present(Message())).IsRunning());
    AdvanceTo(Engine::Time::unscaledTime() + c.after);
    EXPECT_EQ(host->StartRoutine(p.Present(Message(c.secondHeight))).IsRunning(), c.secondShown);
  }
}

TEST_F(FloatingMessagePresenterTest, AMessageReusedWhereItsRiseEndedIsDeclinedWhileTheNextRises) {
  AdvanceTo(1.0f);
  FloatingMessage* reused = Message();
  ASSERT_TRUE(Shown(reused));
  AdvanceTo(4.5f);
  ASSERT_TRUE(Shown(Message()));
  // Two seconds is a long enough gap, as the table of the test above shows, so the overlap decides
  // here: one message at 480, the other near 462.
  AdvanceTo(6.5f);
  // Still at the top where its own rise ended, it would cover the rising one.
  EXPECT_FALSE(Shown(reused));
}

}  // namespace
