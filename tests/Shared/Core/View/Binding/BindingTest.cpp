/*
 * Checks that UI elements follow the repositories they are bound to. Binding shows the current
 * value at once and then listens for changes, writing the text or active state itself or passing
 * the value to a presenter. The fixture holds one bind container and four repositories with known
 * start values; tests bind, change a value and compare the element. An element takes one binding
 * of a kind until it is unbound or destroyed. The last test goes through static helpers that look
 * up the bind container and the repository in the project's container.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/UI/UI.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Core/Repository/BoolRamRepository.h"
#include "Shared/Core/Repository/IntRamRepository.h"
#include "Shared/Core/Repository/JsonPreferenceRepository.h"
#include "Shared/Core/Repository/StringPreferenceRepository.h"
#include "Shared/Core/View/Binding/Container/BindContainer.h"
#include "Shared/Core/View/Binding/UIBindExtensions.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using namespace Shared::Core::View::Binding;
using namespace Shared::Core::View::Binding::Binder;
using Shared::Core::Repository::BoolRamRepository;
using Shared::Core::Repository::IntRamRepository;
using Shared::Core::Repository::JsonPreferenceRepository;
using Shared::Core::Repository::StringPreferenceRepository;

namespace {

struct Score {
  int best = 0;
  static constexpr auto JsonFields() { return std::tuple{Engine::Json::Field("best", &Score::best)}; }
};

class Stars : public Engine::Behaviour {
  ENGINE_COMPONENT("Test.Stars")
 public:
  int shown = -1;
};

template <class B, class V>
struct Recorder : Presenter::IPresenter<B, V> {
  std::vector<V> seen;
  void Present(B&, const V& value) override { seen.push_back(value); }
};

struct Stars3 : ITextFormatter<int> {
  // The value becomes a length, 7 giving seven stars. It must not be negative, as the cast would
  // turn it into an enormous size.
  std::string Format(const int& v) override { return std::string(static_cast<std::size_t>(v), '*'); }
};

class BindingTest : public TestSupport::EngineTest {
 protected:
  // The last test installs a container local to its body, and the static link to it must not
  // survive that test.
  void TearDown() override { Shared::Core::IoC::IoCExtensions::Reset(); }

  static Engine::Text* Label() {
    return Engine::RectTransform::Create("Label")->sceneObject().AddComponent<Engine::Text>();
  }

  TestSupport::TempDataDir data;
  Container::BindContainer container;
  IntRamRepository coins{"coins", 42};
  IntRamRepository gems{"gems", 7};
  BoolRamRepository sound{"sound", true};
  StringPreferenceRepository nick{"nick", "guest"};
};

TEST_F(BindingTest, TextBindersShowThePlainValueAndFollowChanges) {
  Engine::Text* a = Label();
  Engine::Text* b = Label();
  Engine::Text* c = Label();
  // Both optional parts, formatter and presenter, are null here, so the binder writes the plain
  // value.
  EXPECT_TRUE(container.Bind(a, &coins, nullptr, nullptr));
  EXPECT_TRUE(container.Bind(b, &sound, nullptr, nullptr));
  EXPECT_TRUE(container.Bind(c, &nick, nullptr, nullptr));
  EXPECT_EQ(a->text(), "42");
  // Flags are written as "True" and "False" with a capital letter.
  EXPECT_EQ(b->text(), "True");
  EXPECT_EQ(c->text(), "guest");
  coins.Set(-3);
  sound.Set(false);
  nick.Set("Ann");
  EXPECT_EQ(a->text(), "-3");
  EXPECT_EQ(b->text(), "False");
  EXPECT_EQ(c->text(), "Ann");
}

TEST_F(BindingTest, AnElementIsBoundOnceAndUnbindForgetsIt) {
  Engine::Text* label = Label();
  EXPECT_FALSE(container.Unbind(label)) << "never bound";
  EXPECT_TRUE(container.Bind(label, &coins, nullptr, nullptr));
  // Refused although the repository is a different one: what counts is that the label already has
  // a binding. The change to gems below must therefore leave no trace on it.
  EXPECT_FALSE(container.Bind(label, &gems, nullptr, nullptr));
  gems.Set(8);
  coins.Set(43);
  EXPECT_EQ(label->text(), "43") << "the first repository stays";
  EXPECT_TRUE(container.Unbind(label));
  // Unbinding removes the listener from the repository as well, not just the container's entry.
  EXPECT_EQ(coins.onIntValueUpdated().Count(), 0u);
  coins.Set(44);
  EXPECT_EQ(label->text(), "43");
  EXPECT_FALSE(container.Unbind(label));
  EXPECT_TRUE(container.Bind(label, &gems, nullptr, nullptr));
  // The new binding shows the current value at once, the 8 that was set while the label still
  // belonged to coins.
  EXPECT_EQ(label->text(), "8");
}

TEST_F(BindingTest, AFormatterShapesEveryTextAndAPresenterTakesEveryLaterValue) {
  Engine::Text* formatted = Label();
  Engine::Text* presented = Label();
  auto presenter = std::make_shared<Recorder<IntTextBinder, int>>();
  container.Bind(formatted, &gems, std::make_shared<Stars3>(), nullptr);
  container.Bind(presented, &coins, nullptr, presenter);
  // The formatter is applied to the first value too: 7 becomes seven stars before anything has
  // changed.
  EXPECT_EQ(formatted->text(), "*******");
  EXPECT_EQ(presented->text(), "42");
  EXPECT_TRUE(presenter->seen.empty()) << "the first value is shown directly";
  gems.Set(2);
  coins.Set(50);
  coins.Set(51);
  EXPECT_EQ(formatted->text(), "**");
  // With a presenter the binder writes only the first value. 50 and 51 go to the presenter, which
  // leaves the text alone, so it still reads 42.
  EXPECT_EQ(presented->text(), "42");
  EXPECT_EQ(presenter->seen, (std::vector<int>{50, 51}));
}

TEST_F(BindingTest, ActiveStateFollowsTheFlagOrItsReverse) {
  auto* shown = Engine::SceneObject::Create("Shown");
  auto* hidden = Engine::SceneObject::Create("Hidden");
  EXPECT_TRUE(container.BindActive(shown, &sound, false));
  EXPECT_TRUE(container.BindActive(hidden, &sound, true));
  // A second active-state binding is refused even though it asks for the opposite direction; the
  // reversed one stays in force.
  EXPECT_FALSE(container.BindActive(hidden, &sound, false));
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_FALSE(hidden->activeSelf());
  sound.Set(false);
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_TRUE(hidden->activeSelf());
  // The active-state bindings are their own: a text binding of the same object is not one.
  EXPECT_FALSE(container.Unbind(shown));
  EXPECT_TRUE(container.UnbindActive(shown));
  sound.Set(true);
  // shown stays off because it no longer listens. hidden is still bound in reverse, so the flag
  // turning true switches it off.
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_FALSE(hidden->activeSelf());
}

TEST_F(BindingTest, ImageAndRecordBindersPresentEveryValueTheFirstIncluded) {
  auto* image = Engine::RectTransform::Create("Bar")->sceneObject().AddComponent<Engine::Image>();
  auto fill = std::make_shared<Recorder<FilledImageBinder, int>>();
  EXPECT_TRUE(container.Bind(image, &coins, fill));
  coins.Set(5);
  // Unlike the text binders, an image has no plain form to show, so the presenter receives the
  // start value 42 as well as the change to 5.
  EXPECT_EQ(fill->seen, (std::vector<int>{42, 5}));

  JsonPreferenceRepository<Score> best("best", Score{3});
  auto* stars = Engine::SceneObject::Create("Stars")->AddComponent<Stars>();
  auto record = std::make_shared<Recorder<JsonBinder<Stars, Score>, Score>>();
  EXPECT_TRUE(container.Bind(stars, &best, record));
  // Saving a record notifies the binder just as Set does for the simple repositories.
  best.Save(Score{9});
  ASSERT_EQ(record->seen.size(), 2u);
  EXPECT_EQ(record->seen[0].best, 3);
  EXPECT_EQ(record->seen[1].best, 9);
}

TEST_F(BindingTest, ABinderWhoseElementIsDestroyedUnbindsItselfAndWritesNothing) {
  // All three elements hang under one parent, so destroying the view takes the label, the bar and
  // the badge together.
  auto* view = Engine::RectTransform::Create("View");
  auto* label = Engine::RectTransform::Create("Label", view)->sceneObject().AddComponent<Engine::Text>();
  auto* bar = Engine::RectTransform::Create("Bar", view)->sceneObject().AddComponent<Engine::Image>();
  auto* badge = Engine::RectTransform::Create("Badge", view);
  auto presented = std::make_shared<Recorder<FilledImageBinder, int>>();
  container.Bind(label, &coins, nullptr, nullptr);
  container.Bind(bar, &gems, presented);
  container.BindActive(&badge->sceneObject(), &sound, false);
  Engine::Destroy(&view->sceneObject());
  // Runs a frame so that the destruction has taken effect before the repositories change.
  Step();
  coins.Set(1);
  gems.Set(1);
  sound.Set(false);
  // The 7 was presented on binding; the later change to 1 must not arrive. After one change per
  // repository no listener is left and nothing has thrown.
  EXPECT_EQ(presented->seen, std::vector<int>{7}) << "the presenter hears nothing after the view is gone";
  EXPECT_EQ(coins.onIntValueUpdated().Count(), 0u);
  EXPECT_EQ(gems.onIntValueUpdated().Count(), 0u);
  EXPECT_EQ(sound.onValueChanged().Count(), 0u);
  EXPECT_EQ(log().Count(Engine::LogType::Exception), 0u);
  // Its entry is gone too: a new label binds, and the dead one is no longer known.
  Engine::Text* next = Label();
  EXPECT_TRUE(container.Bind(next, &coins, nullptr, nullptr));
  EXPECT_EQ(next->text(), "1");
}

// A type of its own, since the helpers find a repository by its class and not by an object passed
// in.
struct UIExampleRepo : IntRamRepository {
  static constexpr std::string_view kFullName = "Test.UIExampleRepo";
  UIExampleRepo() : IntRamRepository("example", 5) {}
};

TEST_F(BindingTest, ExtensionsUseTheProjectContainersBindContainerAndRepositories) {
  Engine::Text* label = Label();
  EXPECT_FALSE(UIBindExtensions::Bind<UIExampleRepo>(label, nullptr, nullptr)) << "no container";
  Shared::Core::IoC::Container project;
  auto repo = std::make_shared<UIExampleRepo>();
  // Registers the existing object under its own type and under the interface, so the test can
  // change the very repository the label is bound to.
  project.BindInstance<UIExampleRepo, Shared::Core::Repository::IIntRepository>(repo, "Test.UIExampleRepo");
  // The bind container is registered under its interface and is the one the helpers use from here
  // on.
  project.Add(Shared::Core::IoC::MakeBinding<Container::BindContainer, Container::IBindContainer>(
      std::string(Container::BindContainer::kFullName), false));
  Shared::Core::IoC::IoCExtensions::SetInstance(&project);
  EXPECT_TRUE(UIBindExtensions::Bind<UIExampleRepo>(label, nullptr, nullptr));
  EXPECT_EQ(label->text(), "5");
  // The overload taking a repository pointer reaches the same bind container, where the label
  // already has its binding, so coins is refused.
  EXPECT_FALSE(UIBindExtensions::Bind(label, &coins, nullptr, nullptr));
  repo->Set(6);
  EXPECT_EQ(label->text(), "6");
  EXPECT_TRUE(UIBindExtensions::Unbind(label));
}

}  // namespace
