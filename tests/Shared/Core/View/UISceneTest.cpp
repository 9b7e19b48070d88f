/*
 * Exercises the scene host through dialogs, screens, the back key, activity indicators, floating
 * messages and halos. Showing a dialog returns an operation that carries the dialog at once and
 * completes when that dialog leaves the stack. The stack and the operations change during the
 * call, while animation, deactivation and destruction take later frames, so many tests check right
 * after a call and again after stepping. DialogScript turns short words into such calls, which
 * lets one table cover the stack rules. Objects that may be destroyed are watched through
 * Engine::Ref, which reads as empty once its object is gone.
 */
#include <gtest/gtest.h>

#include <map>

#include "Shared/Core/View/UIScene.h"
#include "Shared/Core/View/UISceneExtensions.h"
#include "Shared/Core/View/UISceneFixture.h"

using namespace UISceneTesting;
using Shared::Core::Async::IAsyncOperation;

namespace {

// Runs a script of dialog operations, one word each:
//   "A"  ShowDialog<DialogA>(None), "A+" with HideLastOne, "A*" with HideAll
//        (A, B, C, P: plain, S: single-instance, K: back-key dialog);
//   "-A" HideDialog(the last A shown), "!A" DestroyDialog(it), "x" HideCurrentDialog(),
//   "h" HideAllDialog(false), "h1" HideAllDialog(true), "~S" HideDialog<SingleDialog>(),
//   "#S" DestroyDialog<SingleDialog>().
class DialogScript {
 public:
  explicit DialogScript(UIScene& scene) : _scene(scene) {}

  void Run(const std::vector<std::string>& words) {
    for (const std::string& w : words) Do(w);
  }
  // "1" for each completed operation, "0" for each pending one, in the order of the showings.
  std::string Completed() const {
    // A third mark, F, stands for an operation that completed without success, so a failed showing
    // cannot pass for a finished one.
    std::string out;
    for (const auto& op : operations) out += op->IsComplete() ? (op->IsSuccess() ? '1' : 'F') : '0';
    return out;
  }

  // Holds one entry per showing, not per dialog. Showing a single-instance dialog twice adds the
  // same operation twice, so the script S, A, S gives three digits.
  std::vector<std::shared_ptr<IAsyncOperation<>>> operations;
  // Bare pointers, good within one run: no frame is stepped between the words, so a dialog hidden
  // by an earlier word is not yet destroyed. That is what lets a script hide the same dialog
  // twice.
  std::map<char, IUIDialog*> shown;
  std::vector<bool> hideDialogFound;

 private:
  template <class T>
  void Show(char letter, DialogAction action) {
    auto op = _scene.ShowDialog<T>(action);
    operations.push_back(op);
    // The dialog can be read from the operation while it is still pending, as completion marks its
    // end and not its appearance.
    shown[letter] = op->Data().Get();
  }
  void Do(const std::string& w) {
    // Fixed words are compared whole before the prefixes and letters are looked at, so h1 is not
    // mistaken for h.
    if (w == "x") return _scene.HideCurrentDialog();
    if (w == "h") return _scene.HideAllDialog(false);
    if (w == "h1") return _scene.HideAllDialog(true);
    if (w == "~S") {
      hideDialogFound.push_back(_scene.HideDialog<SingleDialog>() != nullptr);
      return;
    }
    if (w == "~A") {
      hideDialogFound.push_back(_scene.HideDialog<DialogA>() != nullptr);
      return;
    }
    if (w == "#S") return _scene.DestroyDialog<SingleDialog>();
    // The second character names the dialog. A letter that was never shown makes at() throw, which
    // fails the test instead of passing a null dialog on.
    if (w[0] == '-') return _scene.HideDialog(shown.at(w[1]));
    if (w[0] == '!') return _scene.DestroyDialog(shown.at(w[1]));
    // A single letter means None and a plus means HideLastOne; any other second character ends up
    // as HideAll. So B+ replaces the top, and C* clears the whole stack.
    DialogAction action = w.size() == 1 ? DialogAction::None
                          : w[1] == '+' ? DialogAction::HideLastOne
                                        : DialogAction::HideAll;
    switch (w[0]) {
      case 'A':
        return Show<DialogA>('A', action);
      case 'B':
        return Show<DialogB>('B', action);
      case 'C':
        return Show<DialogC>('C', action);
      case 'P':
        return Show<PlainDialog>('P', action);
      case 'S':
        return Show<SingleDialog>('S', action);
      case 'K':
        return Show<BackDialog>('K', action);
    }
    ADD_FAILURE() << "unknown word " << w;
  }

  UIScene& _scene;
};

TEST_F(UISceneTest, DialogStackActions) {
  struct Case {
    const char* name;
    std::vector<std::string> script;
    std::vector<std::string> stack;  // top first
    const char* completed;
  };
  // Take A, B, C*: A and B are pending as 00, then HideAll hides A and replaces B with C. That
  // leaves C alone on the stack, with two finished operations and one pending, 110. Digits follow
  // the order of showing, while the stack is listed from the top.
  const Case cases[] = {
      {"shown over each other, the later on top", {"A", "B"}, {"DialogB", "DialogA"}, "00"},
      {"hiding the top leaves the one below current and pending", {"A", "B", "-B"}, {"DialogA"}, "01"},
      {"HideLastOne replaces the top", {"A", "B+"}, {"DialogB"}, "10"},
      {"HideLastOne over an empty stack", {"A+"}, {"DialogA"}, "0"},
      {"HideAll hides the lower ones and replaces the top", {"A", "B", "C*"}, {"DialogC"}, "110"},
      {"HideAllDialog(true) with one shown does nothing", {"A", "h1"}, {"DialogA"}, "0"},
      {"HideAllDialog(true) keeps only the top", {"A", "B", "C", "h1"}, {"DialogC"}, "110"},
      {"HideAllDialog(false) hides every one", {"A", "B", "h"}, {}, "11"},
      {"HideCurrentDialog hides the top", {"A", "B", "x"}, {"DialogA"}, "01"},
      {"HideCurrentDialog on an empty stack", {"x"}, {}, ""},
      {"hiding a dialog twice", {"A", "B", "-A", "-A"}, {"DialogB"}, "10"},
      {"HideDialog<T> finds no dialog that is not single-instance", {"A", "~A"}, {"DialogA"}, "0"},
      {"a single-instance dialog shown again moves to the top once",
       {"S", "A", "S"},
       {"SingleDialog", "DialogA"},
       "000"},
      {"HideDialog<T> hides the cached single-instance dialog", {"A", "S", "~S"}, {"DialogA"}, "01"},
      {"DestroyDialog completes the destroyed dialog's operation", {"A", "B", "!A"}, {"DialogB"}, "10"},
      {"DestroyDialog<T> of the single-instance dialog", {"S", "#S"}, {}, "1"},
      {"a dialog without the animated parts is hidden all the same", {"P", "-P"}, {}, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One scene serves all the cases, so the previous stack is emptied and its animations run out
    // before the next script begins.
    scene->HideAllDialog(false);
    Step(120);
    DialogScript script(*scene);
    script.Run(c.script);
    // Checked before any frame has run, which shows that the scripts take effect within the calls
    // themselves.
    EXPECT_EQ(Stack(), c.stack);
    EXPECT_EQ(script.Completed(), c.completed);
    Step(120);
    EXPECT_EQ(Stack(), c.stack) << "animations change no stack";
    EXPECT_EQ(script.Completed(), c.completed) << "nothing completes later";
  }
}

TEST_F(UISceneTest, ASingleInstanceDialogShownAgainKeepsItsPendingOperation) {
  auto first = scene->ShowDialog<SingleDialog>(DialogAction::None);
  // The dialog is itself the last one here. It must not replace itself, which would complete the
  // pending operation and take it off the stack.
  auto again = scene->ShowDialog<SingleDialog>(DialogAction::HideLastOne);
  EXPECT_EQ(first, again);
  EXPECT_EQ(Stack(), std::vector<std::string>{"SingleDialog"});
  EXPECT_FALSE(first->IsComplete());
  SingleDialog* dialog = scene->HideDialog<SingleDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(first->IsSuccess());
  // Long enough for the hide animation to end. The object is then inactive but alive, and the next
  // showing returns this same pointer.
  Step(60);
  EXPECT_TRUE(dialog->IsAlive()) << "a single-instance dialog is kept";
  EXPECT_FALSE(dialog->sceneObject().activeSelf());
  EXPECT_EQ(scene->ShowDialog<SingleDialog>(DialogAction::None)->Data().Get(), dialog);
  EXPECT_TRUE(dialog->sceneObject().activeSelf());
}

TEST_F(UISceneTest, ShowAndHideFollowTheDefaultTimings) {
  // At 60 frames a second, the fade of 0.25 s takes 15 frames and the scaling of 0.5 s takes 30.
  // Each limit is checked one frame before and right on it.
  const float dt = 1.0f / 60.0f;
  auto op = scene->ShowDialog<DialogA>(DialogAction::None);
  DialogA* dialog = op->Data().Get();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->sceneObject().activeSelf());
  EXPECT_EQ(&dialog->transform().parent()->sceneObject(), &scene->dialogParent->sceneObject());
  EXPECT_EQ(Alpha(*dialog), 0.0f);
  EXPECT_EQ(Scale(*dialog), 0.0f);
  Step(14, dt);
  EXPECT_LT(Alpha(*dialog), 1.0f);
  Step(1, dt);  // 0.25 s
  EXPECT_FLOAT_EQ(Alpha(*dialog), 1.0f);
  Step(14, dt);
  // Only a difference from 1 is asked for, so a scale on either side of it passes.
  EXPECT_NE(Scale(*dialog), 1.0f);
  Step(1, dt);  // 0.5 s
  EXPECT_FLOAT_EQ(Scale(*dialog), 1.0f);

  scene->HideDialog(dialog);
  EXPECT_TRUE(op->IsSuccess()) << "completed during the call, before any animation";
  // 29 frames are about 0.48 s, just short of the end, so the dialog must still be active and
  // visible.
  Step(29, dt);
  EXPECT_TRUE(dialog->sceneObject().activeSelf());
  EXPECT_GT(Scale(*dialog), 0.0f);
  Step(1, dt);  // 0.5 s: the animation has ended
  EXPECT_FLOAT_EQ(Scale(*dialog), 0.0f);
  EXPECT_FLOAT_EQ(Alpha(*dialog), 0.0f);
  // Taken before the object goes, since the plain pointer could not tell that it has been
  // destroyed.
  Engine::Ref<DialogA> held = dialog;
  Step(1, dt);  // seen in the next routine pass: deactivated, then destroyed at the end of the frame
  EXPECT_FALSE(held);
}

TEST_F(UISceneTest, AReplacedDialogGoesAtOnceAndTheNewOneIsNotAnimated) {
  auto a = scene->ShowDialog<DialogA>(DialogAction::None);
  // Lets the first dialog finish its own show animation, so that what follows comes from the
  // replacement alone.
  Step(60);
  Engine::Ref<DialogA> old = a->Data();
  auto b = scene->ShowDialog<DialogB>(DialogAction::HideLastOne);
  EXPECT_TRUE(a->IsSuccess());
  EXPECT_TRUE(old->sceneObject().IsDestroyRequested()) << "no change presenter: destroyed at once";
  Step();
  EXPECT_FALSE(old);
  // One frame in, an animated showing would still be far from full scale.
  EXPECT_EQ(Scale(*b->Data().Get()), 1.0f) << "no show animation when replacing";
}

// A change that takes a few frames and notes what it changed.
struct SlowChange : Shared::Core::Presenter::IDialogChangePresenter {
  std::vector<std::string> changes;
  // Not a coroutine itself: the change is noted during the call, and just the wait is left to the
  // returned routine. The test can therefore read the note before stepping a frame.
  Engine::Routine Present(Shared::Core::Presenter::ViewRef from, Shared::Core::Presenter::ViewRef to) override {
    changes.push_back(from->name() + "->" + to->name());
    return Wait();
  }
  static Engine::Routine Wait() { co_await Engine::WaitFrames{3}; }
};

TEST_F(UISceneTest, AnInjectedChangePresenterRunsBeforeTheReplacedDialogGoes) {
  auto change = std::make_shared<SlowChange>();
  container.BindInstance<SlowChange, Shared::Core::Presenter::IDialogChangePresenter>(change, "Test.SlowChange");
  // The host from SetUp was made before this binding, so a second one is created to pick up the
  // presenter. From here on the scene member refers to the new host.
  MakeScene();
  EXPECT_EQ(UIScene::Instance(), scene) << "the last scene host made";
  auto a = scene->ShowDialog<DialogA>(DialogAction::None);
  Engine::Ref<DialogA> old = a->Data();
  scene->ShowDialog<DialogB>(DialogAction::HideLastOne);
  EXPECT_TRUE(a->IsSuccess()) << "completed as it leaves the stack";
  EXPECT_EQ(change->changes, std::vector<std::string>{"DialogA->DialogB"});
  // The change waits three frames. After two the old dialog is still active, and after four it is
  // gone, so its removal waits for the routine although its operation completed at once.
  Step(2);
  ASSERT_TRUE(old);
  EXPECT_TRUE(old->sceneObject().activeSelf());
  Step(2);
  EXPECT_FALSE(old);
}

TEST_F(UISceneTest, HideAllAnimatesTheLowerDialogsAway) {
  DialogScript script(*scene);
  script.Run({"A", "B", "C*"});
  Engine::Ref<Engine::Behaviour> a = dynamic_cast<Engine::Behaviour*>(script.shown['A']);
  Engine::Ref<Engine::Behaviour> b = dynamic_cast<Engine::Behaviour*>(script.shown['B']);
  // One frame separates the two ways of leaving: B, the replaced top, is destroyed without
  // animation, while A is still shrinking.
  Step(1);
  EXPECT_FALSE(b) << "the top one is replaced";
  ASSERT_TRUE(a) << "the lower one is hidden with the animation";
  // With the frame before, 32 in all: 30 for the half second of animation, and the rest for the
  // routine to notice the end and for the destruction.
  Step(31);
  EXPECT_FALSE(a);
}

TEST_F(UISceneTest, ADialogDestroyedFromOutsideCompletesItsOperationInTheNextFrame) {
  auto a = scene->ShowDialog<DialogA>(DialogAction::None);
  auto b = scene->ShowDialog<DialogB>(DialogAction::None);
  Engine::Destroy(&a->Data()->sceneObject());
  // The first frame carries out the destruction at its end, and the scene finds the dialog missing
  // in the next one.
  Step();
  Step();
  EXPECT_TRUE(a->IsSuccess());
  EXPECT_FALSE(b->IsComplete());
  EXPECT_EQ(Stack(), std::vector<std::string>{"DialogB"});
}

TEST_F(UISceneTest, TheSceneHostGoingAwayCompletesEveryPendingDialog) {
  auto a = scene->ShowDialog<DialogA>(DialogAction::None);
  auto b = scene->ShowDialog<DialogB>(DialogAction::None);
  Engine::Destroy(&scene->sceneObject());
  // A single frame is enough here, because the host completes the operations as it goes and does
  // not have to discover a loss later. Waiting callers thus get a success and are not left
  // hanging.
  Step();
  EXPECT_TRUE(a->IsSuccess());
  EXPECT_TRUE(b->IsSuccess());
  EXPECT_EQ(UIScene::Instance(), nullptr);
}

TEST_F(UISceneTest, ADialogWithoutATemplateFailsItsOperation) {
  // The path is resolved the same way as in the fixture's Register, so this removes exactly the
  // factory set up for DialogC. TearDown later unregisters the path a second time.
  Engine::Templates::Unregister(Shared::Utilities::TypeUtils::ResolveTemplateFilePath<DialogC>());
  auto op = scene->ShowDialog<DialogC>(DialogAction::None);
  // The failure is known during the call: the operation is already complete, carries no dialog and
  // leaves no entry on the stack.
  EXPECT_TRUE(op->IsComplete());
  EXPECT_FALSE(op->IsSuccess());
  EXPECT_EQ(op->Data().Get(), nullptr);
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "no template for Test.View.DialogC"), 1u);
}

// A handler outside the engine's objects, answering as told.
struct Handler : IUIBackKeyHandler {
  std::string name;
  bool answer;
  // The scene is handed plain addresses of these objects, so a handler has to stay alive for as
  // long as the key may be offered to it.
  Handler(std::string n, bool a) : name(std::move(n)), answer(a) {}
  bool OnBackKeyPressed() override {
    Journal().push_back(name);
    return answer;
  }
};

TEST_F(UISceneTest, TheBackKeyGoesToTheHandlersInRegistrationOrderUntilOneTakesIt) {
  Handler no("no", false), first("first", true), second("second", true);
  scene->AddBackKeyHandler(&no);
  scene->AddBackKeyHandler(&first);
  scene->AddBackKeyHandler(&second);
  // Adding a handler again neither moves nor doubles it. Had it moved to the end, the first walk
  // would have begun with "first" and stopped there.
  scene->AddBackKeyHandler(&no);
  EXPECT_TRUE(scene->OnBackKeyPressed());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"no", "first"}));
  scene->RemoveBackKeyHandler(&first);
  Journal().clear();
  // The same walk, now started by a scripted key press. Two frames pass but each handler is noted
  // once, so one press is offered once.
  Engine::Input::Script().PressKey(Engine::KeyCode::Escape);
  Step(2);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"no", "second"}));
  // Without focus the key is not offered.
  Journal().clear();
  runtime().SetApplicationFocus(false);
  Engine::Input::Script().PressKey(Engine::KeyCode::Escape);
  Step(2);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(UISceneTest, ShownDialogsAndScreensJoinTheBackKeySetAndLeaveItWhenTheyGo) {
  scene->ShowScreen<SingleScreen>();
  // The screen has to be in place before the dialog is shown, since the journal below depends on
  // who joined first.
  Step();
  auto k = scene->ShowDialog<BackDialog>(DialogAction::None);
  EXPECT_TRUE(scene->OnBackKeyPressed()) << "the screen joined first and declines; the dialog takes it";
  EXPECT_EQ(Journal(), (std::vector<std::string>{"SingleScreen", "BackDialog"}));
  EXPECT_TRUE(k->IsSuccess()) << "the dialog hid itself";
  Journal().clear();
  // No frame has been stepped since the dialog hid itself, so it leaves the handlers during the
  // hiding and not when it is destroyed.
  EXPECT_FALSE(scene->OnBackKeyPressed());
  EXPECT_EQ(Journal(), std::vector<std::string>{"SingleScreen"});
  Journal().clear();
  scene->ShowScreen<ScreenA>();
  Step();
  // ScreenA handles no back key and the deactivated SingleScreen has left the set, so nobody is
  // asked and the answer is false.
  EXPECT_FALSE(scene->OnBackKeyPressed());
  EXPECT_TRUE(Journal().empty());
}

TEST_F(UISceneTest, ScreensReplaceEachOtherAndOnlyInactiveOnesCanBeDestroyed) {
  scene->ShowScreen<SingleScreen>();
  Step();
  auto* single = dynamic_cast<SingleScreen*>(scene->CurrentScreen());
  ASSERT_NE(single, nullptr);
  // EXPECT_THROW looks at the type alone, so the inner handler checks the text and throws again to
  // let the outer check see the exception.
  EXPECT_THROW(
      {
        try {
          scene->DestroyInactiveScreen<SingleScreen>();
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "UIScene->DestroyScreen: _currentScreen=Test.View.SingleScreen");
          throw;
        }
      },
      std::runtime_error);
  scene->ShowScreen<ScreenA>();
  Step();
  auto* a = dynamic_cast<ScreenA*>(scene->CurrentScreen());
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(single->IsAlive());
  EXPECT_FALSE(single->sceneObject().activeSelf()) << "a single-instance screen is deactivated";
  Engine::Ref<ScreenA> first = a;
  // The kept screen comes back as the same object, while ScreenA, not being a singleton, is
  // destroyed when it is replaced.
  scene->ShowScreen<SingleScreen>();
  Step();
  EXPECT_FALSE(first) << "other screens are destroyed";
  EXPECT_EQ(scene->CurrentScreen(), single);
  scene->ShowScreen<ScreenA>();
  Step();
  Engine::Ref<SingleScreen> kept = single;
  // With ScreenA current, the cached SingleScreen is inactive, and this call destroys even a
  // screen that is otherwise kept.
  scene->DestroyAllInactiveScreen();
  Step();
  EXPECT_FALSE(kept);
}

TEST_F(UISceneTest, AnActivityIndicatorIsShownOncePerIdAndGoesBackToItsPool) {
  scene->ShowActivityIndicator<Loading::UIActivityIndicator>("a");
  // The id is already showing, so this adds no second indicator.
  scene->ShowActivityIndicator<Loading::UIActivityIndicator>("a");
  auto shown = Engine::Scene::FindObjectsOfType<Loading::UIActivityIndicator>();
  ASSERT_EQ(shown.size(), 1u);
  Loading::UIActivityIndicator* indicator = shown[0];
  auto& rect = dynamic_cast<Engine::RectTransform&>(indicator->transform());
  EXPECT_EQ(rect.parent(), scene->loadingParent.Get());
  EXPECT_EQ(rect.anchorMin(), Engine::Vector2(0, 0));
  EXPECT_EQ(rect.anchorMax(), Engine::Vector2(1, 1));
  scene->HideActivityIndicator("a");
  // This id was never shown, and hiding it must do nothing.
  scene->HideActivityIndicator("b");
  EXPECT_FALSE(indicator->sceneObject().activeSelf());
  // A different id gets the object released under the first one, so the pool is shared between
  // ids.
  scene->ShowActivityIndicator<Loading::UIActivityIndicator>("b");
  EXPECT_TRUE(indicator->sceneObject().activeSelf()) << "the released one is reused";
}

TEST_F(UISceneTest, FloatingMessagesRiseUnderTheirParentAndGoBackToThePool) {
  using Shared::Core::View::FloatingMessage::FloatingMessage;
  Step(60);  // past the first half second of the app
  scene->ShowFloatingMessage<FloatingMessage>("No Internet Connection!");
  // Finds active objects; with true, as at the end of the test, inactive ones in the pool are
  // counted too.
  auto shown = Engine::Scene::FindObjectsOfType<FloatingMessage>();
  ASSERT_EQ(shown.size(), 1u);
  FloatingMessage* message = shown[0];
  EXPECT_EQ(message->GetComponent<Engine::Text>()->text(), "No Internet Connection!");
  EXPECT_EQ(message->transform().parent(), scene->floatingMessageParent.Get());
  Step(60);
  // One second later: declined, and back in the pool at once.
  scene->ShowFloatingMessage<FloatingMessage>("Again");
  EXPECT_EQ(Engine::Scene::FindObjectsOfType<FloatingMessage>().size(), 1u);
  // That makes 182 frames since the first message, a little over three seconds, which is enough
  // for its rise to end and its routine to hand it back.
  Step(60 * 2 + 2);
  EXPECT_FALSE(message->sceneObject().activeSelf()) << "back in the pool when it has risen";
  // The declined one went back first, so it is the first reused.
  scene->ShowFloatingMessage<FloatingMessage>("Later");
  auto active = Engine::Scene::FindObjectsOfType<FloatingMessage>();
  ASSERT_EQ(active.size(), 1u);
  EXPECT_NE(active[0], message);
  EXPECT_EQ(active[0]->GetComponent<Engine::Text>()->text(), "Later");
  // Three messages were shown with two objects: the second was created while the first was still
  // rising, and the third took one from the pool.
  EXPECT_EQ(Engine::Scene::FindObjectsOfType<FloatingMessage>(true).size(), 2u) << "reused from the pool";
}

TEST_F(UISceneTest, HalosArePlacedButNotShownAndHideWaitsForTheirHide) {
  Halo* halo = scene->ShowHalo<Halo>(nullptr);
  ASSERT_NE(halo, nullptr);
  EXPECT_EQ(scene->ShowHalo<Halo>(nullptr), halo) << "cached";
  EXPECT_FALSE(halo->sceneObject().activeSelf());
  EXPECT_EQ(halo->transform().parent(), scene->haloParent.Get());
  // ShowHalo leaves the halo inactive, so the test activates it by hand to make the later
  // deactivation visible.
  halo->sceneObject().SetActive(true);
  scene->HideHalo(halo);
  EXPECT_EQ(halo->hides, 1);
  // The halo's routine waits two frames. It is still active after one frame and inactive after
  // three, so HideHalo deactivates it after the routine has ended.
  Step();
  EXPECT_TRUE(halo->sceneObject().activeSelf());
  Step(2);
  EXPECT_FALSE(halo->sceneObject().activeSelf());
}

TEST_F(UISceneTest, ExtensionsForwardToTheSceneHost) {
  auto op = UISceneExtensions::ShowDialog<DialogA>(DialogAction::None);
  EXPECT_EQ(Stack(), std::vector<std::string>{"DialogA"});
  UISceneExtensions::HideCurrentDialog();
  EXPECT_TRUE(op->IsSuccess());
  auto* parent = Engine::RectTransform::Create("Parent");
  // The copy goes under the given parent and not under the scene's screen sector.
  ScreenA* copy = UISceneExtensions::InstantiateSharedFeature<ScreenA>(parent);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().parent(), parent);
  Engine::Destroy(&scene->sceneObject());
  Step();
  // Without a host the call still returns an operation, already completed as failed, so a caller
  // can inspect the result without a null check.
  auto none = UISceneExtensions::ShowDialog<DialogA>(DialogAction::None);
  EXPECT_TRUE(none->IsComplete());
  EXPECT_FALSE(none->IsSuccess());
}

}  // namespace
