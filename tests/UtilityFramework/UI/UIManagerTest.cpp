/*
 * Checks the manager that creates, shows, hides and pools views by id, and the view behaviour that
 * depends on it. The small view classes differ mainly in how they treat the back key, and the
 * fixture registers them with a layer and options. Pushing a view takes a copy from the cache or
 * builds one and lists it under its layer; popping deactivates it and returns it to the cache, or
 * destroys it. Tests watch these two static collections through Listed and Cached, and step frames
 * for whatever happens later: destruction, key presses, tweens and the shown event.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Time.h"
#include "Platform/Engine/Tween.h"
#include "UtilityFramework/UI/UIManager.h"
#include "ViewFixture.h"

using Engine::LogType;
using Engine::Ref;
using TestSupport::RecordingView;
using TestSupport::ViewOptions;

namespace {

// Registered with the default options, which put it on the menu layer as a unique view that may
// not be destroyed in a clean-up. The counter belongs to the copy, so a test must read it from the
// copy that was on screen.
class HomeMenu : public RecordingView<HomeMenu> {
  ENGINE_COMPONENT("Test.HomeMenu")

 public:
  int backKeys = 0;
  void HandleBackKey() override { ++backKeys; }
};

class ShopMenu : public RecordingView<ShopMenu> {
  ENGINE_COMPONENT("Test.ShopMenu")
};

// The one view registered as not unique, so several copies can be on screen together, each with
// its own key count.
class RewardPopup : public RecordingView<RewardPopup> {
  ENGINE_COMPONENT("Test.RewardPopup")

 public:
  int backKeys = 0;
  void HandleBackKey() override { ++backKeys; }
};

// Takes the key and does nothing with it.
class BlockPopup : public RecordingView<BlockPopup> {
  ENGINE_COMPONENT("Test.BlockPopup")

 public:
  void HandleBackKey() override {}
};

// No back key handling of its own.
class ToastPopup : public RecordingView<ToastPopup> {
  ENGINE_COMPONENT("Test.ToastPopup")
};

// Declines the key by calling the base.
class DecliningPopup : public RecordingView<DecliningPopup> {
  ENGINE_COMPONENT("Test.DecliningPopup")

 public:
  int offered = 0;
  void HandleBackKey() override {
    ++offered;
    BaseUIView::HandleBackKey();
  }
};

// On the bottom layer, taking the key.
class BackdropView : public RecordingView<BackdropView> {
  ENGINE_COMPONENT("Test.BackdropView")

 public:
  int backKeys = 0;
  void HandleBackKey() override { ++backKeys; }
};

class CoverView : public RecordingView<CoverView> {
  ENGINE_COMPONENT("Test.CoverView")
};

// Deliberately left out of the fixture's registrations, so that no template exists under its id.
class MissingView : public SingtonUIView<MissingView> {
  ENGINE_COMPONENT("Test.MissingView")
};

// Registers a template for each view except MissingView. Nothing is shown yet: a test starts with
// empty layers and chooses the order in which views are reached and pushed.
class UIManagerTest : public TestSupport::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    RegisterView<HomeMenu>();
    RegisterView<ShopMenu>({.canDestroy = true});
    RegisterView<RewardPopup>({.layer = EUILayer::Popup, .isUnique = false});
    RegisterView<BlockPopup>({.layer = EUILayer::Popup});
    RegisterView<ToastPopup>({.layer = EUILayer::Popup});
    RegisterView<DecliningPopup>({.layer = EUILayer::AlwaysOnTop});
    RegisterView<CoverView>({.layer = EUILayer::AlwaysOnTop, .enterAnimation = true});
    RegisterView<BackdropView>({.layer = EUILayer::Background});
  }

  // Keeps the manager's order and its repeats, since some tests depend on a view being listed
  // twice.
  static std::vector<BaseUIView*> Listed(EUILayer layer) {
    std::vector<BaseUIView*> out;
    for (const Ref<BaseUIView>& entry : UIManager::groupOpenMenu(layer)) out.push_back(entry.Get());
    return out;
  }

  // Uses find, so that asking about an id never seen gives 0 and leaves no empty entry behind.
  static std::size_t Cached(const std::string& id) {
    auto found = UIManager::groupCacheMenu().find(id);
    return found == UIManager::groupCacheMenu().end() ? 0 : found->second.size();
  }
};

TEST_F(UIManagerTest, TheRootHoldsOneStretchedContainerPerLayerInLayerOrder) {
  Engine::RectTransform* root = UIManager::uiRootRect();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(UIManager::uiRectTransform(), root);
  EXPECT_EQ(root->sceneObject().name(), "UI");
  EXPECT_EQ(root->parent(), &manager->transform());
  EXPECT_EQ(UIManager::uiCanvas(), manager->GetComponent<Engine::Canvas>());
  EXPECT_EQ(UIManager::uiCanvasScaler(), manager->GetComponent<Engine::CanvasScaler>());
  const std::vector<std::string> names{"Background", "Menu", "Popup", "AlwaysOnTop"};
  ASSERT_EQ(root->childCount(), 4);
  for (int i = 0; i < 4; ++i) {
    // The children are checked by index because their order is the drawing order: later siblings
    // cover earlier ones. Anchors from (0, 0) to (1, 1) make each container follow the root's
    // size.
    auto* container = dynamic_cast<Engine::RectTransform*>(root->GetChild(i));
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->sceneObject().name(), names[static_cast<std::size_t>(i)]);
    EXPECT_EQ(container->anchorMin(), Engine::Vector2(0, 0));
    EXPECT_EQ(container->anchorMax(), Engine::Vector2(1, 1));
    EXPECT_EQ(container->rect().width, root->rect().width);
  }
}

TEST_F(UIManagerTest, AViewReachedBeforeItIsShownWaitsInactiveInTheCacheUnderItsLayer) {
  HomeMenu* home = HomeMenu::I();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->sceneObject().name(), "HomeMenu");
  EXPECT_FALSE(home->sceneObject().activeSelf());
  EXPECT_EQ(home->id(), "UI/HomeMenu");
  EXPECT_EQ(home->GetId(), "UI/HomeMenu");
  EXPECT_EQ(home->transform().parent(), UIManager::uiRootRect()->Find("Menu"));
  EXPECT_EQ(home->canvasGroup(), nullptr);  // nothing has run yet
  // A second access returns the same copy and does not put another in the cache.
  EXPECT_EQ(HomeMenu::I(), home);
  EXPECT_EQ(Cached("UI/HomeMenu"), 1u);

  home->Show({true, "from home"});
  EXPECT_TRUE(home->sceneObject().activeSelf());
  EXPECT_NE(home->canvasGroup(), nullptr);
  ASSERT_EQ(home->inits.size(), 1u);
  EXPECT_EQ(home->inits[0], (BaseUIView::Params{true, "from home"}));
  EXPECT_TRUE(home->IsShowing());
  EXPECT_EQ(Listed(EUILayer::Menu), std::vector<BaseUIView*>{home});
}

TEST_F(UIManagerTest, TheAccessorFindsACopyHiddenInTheCache) {
  BaseUIView* shown = UIManager::Push("UI/ShopMenu");
  UIManager::Pop("UI/ShopMenu");
  // Forgets the instance held by the accessor while the hidden copy stays in the cache. The
  // accessor must then find that copy rather than build a new one or report a missing template.
  ShopMenu::ResetInstance();
  EXPECT_EQ(ShopMenu::I(), shown);
  EXPECT_EQ(log().CountContaining("cannot find path="), 0u);
  EXPECT_EQ(UIManager::TryCacheMenu("UI/ShopMenu"), shown);
  EXPECT_EQ(Cached("UI/ShopMenu"), 1u);
}

TEST_F(UIManagerTest, AViewWithoutATemplateIsNotFoundAndNotShown) {
  MissingView::ResetInstance();
  EXPECT_EQ(MissingView::I(), nullptr);
  // A missing template is an ordinary log message, not an error, and callers get null.
  EXPECT_EQ(log().CountContaining(LogType::Log, "cannot find path=UI/MissingView"), 1u);
  EXPECT_EQ(UIManager::Push("UI/MissingView"), nullptr);
  EXPECT_FALSE(UIManager::Pop("UI/MissingView"));
}

TEST_F(UIManagerTest, AUniqueViewShowsOnceAndANonUniqueOneGetsASecondCopy) {
  HomeMenu* home = HomeMenu::I();
  home->Show();
  home->Show();
  EXPECT_EQ(Listed(EUILayer::Menu).size(), 1u);
  // The second Show of a visible unique view is dropped completely: it is neither listed again nor
  // initialised again.
  EXPECT_EQ(home->inits.size(), 1u);

  BaseUIView* first = UIManager::Push("UI/RewardPopup");
  BaseUIView* second = UIManager::Push("UI/RewardPopup");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(Listed(EUILayer::Popup), (std::vector<BaseUIView*>{first, second}));
  // The later copy draws above the earlier one.
  EXPECT_GT(second->transform().GetSiblingIndex(), first->transform().GetSiblingIndex());
}

TEST_F(UIManagerTest, AHiddenMenuIsReusedFromTheCacheAndListedOnce) {
  HomeMenu* home = HomeMenu::I();
  home->Show();
  home->Hide();
  EXPECT_FALSE(home->sceneObject().activeSelf());
  EXPECT_TRUE(Listed(EUILayer::Menu).empty());
  EXPECT_EQ(Cached("UI/HomeMenu"), 1u);
  home->Hide();  // unique and hidden: nothing
  EXPECT_EQ(Cached("UI/HomeMenu"), 1u);

  home->Show();
  EXPECT_TRUE(home->sceneObject().activeSelf());
  EXPECT_EQ(Listed(EUILayer::Menu), std::vector<BaseUIView*>{home});
  // Showing moves the copy out of the cache, so a view is not on offer to another Push while it is
  // on screen. Initialisation runs again for each showing, which is why inits reaches 2.
  EXPECT_EQ(Cached("UI/HomeMenu"), 0u);
  EXPECT_EQ(home->inits.size(), 2u);
}

TEST_F(UIManagerTest, APopupShownAgainIsListedTwiceButSeenOnce) {
  RewardPopup* popup = RewardPopup::I();
  popup->Show();
  popup->Hide();
  EXPECT_EQ(Listed(EUILayer::Popup), std::vector<BaseUIView*>{popup});  // still listed while hidden
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_FALSE(UIManager::IsAnyPopupShowing());
  popup->Show();
  // Unlike a menu, a hidden popup stays in its layer's list, so showing it again adds a second
  // entry for the same object. Code that walks the list must therefore expect both inactive
  // entries and duplicates.
  EXPECT_EQ(Listed(EUILayer::Popup), (std::vector<BaseUIView*>{popup, popup}));
  EXPECT_TRUE(popup->IsShowing());
  EXPECT_TRUE(UIManager::IsAnyPopupShowing());

  PressBack();
  Step();
  // Two entries for one popup still mean one key press delivered.
  EXPECT_EQ(popup->backKeys, 1);

  EXPECT_TRUE(UIManager::Pop("UI/RewardPopup"));
  EXPECT_FALSE(popup->IsShowing());
  // Hiding again finds nothing to hide and caches nothing twice.
  EXPECT_FALSE(UIManager::Pop("UI/RewardPopup"));
  EXPECT_FALSE(UIManager::Pop(popup, false));
  EXPECT_EQ(Cached("UI/RewardPopup"), 1u);
  // The cache holds the popup once, so the first Push takes it and the second has to build a new
  // copy. Had it been cached twice, both calls would have returned the same object.
  BaseUIView* again = UIManager::Push("UI/RewardPopup");
  BaseUIView* another = UIManager::Push("UI/RewardPopup");
  EXPECT_EQ(again, popup);
  EXPECT_NE(another, popup);
}

TEST_F(UIManagerTest, PopByIdHidesTheActiveCopyEvenWhenAHiddenOneIsListedFirst) {
  BaseUIView* first = UIManager::Push("UI/RewardPopup");
  BaseUIView* second = UIManager::Push("UI/RewardPopup");
  EXPECT_TRUE(UIManager::Pop("UI/RewardPopup"));
  EXPECT_FALSE(first->sceneObject().activeSelf());
  // The first copy is hidden by now but still listed ahead of the second. Matching on the id alone
  // would stop at it and leave the second on screen.
  EXPECT_TRUE(UIManager::Pop("UI/RewardPopup"));
  EXPECT_FALSE(second->sceneObject().activeSelf());
  EXPECT_FALSE(UIManager::IsShowing("UI/RewardPopup"));
  EXPECT_EQ(Cached("UI/RewardPopup"), 2u);
}

TEST_F(UIManagerTest, PopOfAViewNotListedFails) {
  HomeMenu* home = HomeMenu::I();
  EXPECT_FALSE(UIManager::Pop(home, false));  // the layer's list is empty
  // Repeats the failure with another view in the same layer, so that the search has an entry to
  // compare and reject. None of the failed calls may cache the menu again, hence the count of 1.
  UIManager::Push("UI/ShopMenu");
  EXPECT_FALSE(UIManager::Pop(home, false));
  EXPECT_FALSE(UIManager::Pop(nullptr, false));
  EXPECT_EQ(Cached("UI/HomeMenu"), 1u);
}

TEST_F(UIManagerTest, PopWithDestroyRemovesTheView) {
  BaseUIView* shop = UIManager::Push("UI/ShopMenu");
  Ref<BaseUIView> ref = shop;
  EXPECT_TRUE(UIManager::Pop(shop, true));
  // The object is gone only after a frame, at which point the reference turns empty. A destroyed
  // copy must not reach the cache, or the Push below would hand it out again.
  Step();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(Listed(EUILayer::Menu).empty());
  BaseUIView* fresh = UIManager::Push("UI/ShopMenu");
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->IsShowing());
}

TEST_F(UIManagerTest, PopAllLayerHidesEveryViewOfTheLayer) {
  BaseUIView* a = UIManager::Push("UI/RewardPopup");
  BaseUIView* b = UIManager::Push("UI/RewardPopup");
  BaseUIView* toast = UIManager::Push("UI/ToastPopup");
  BaseUIView* home = UIManager::Push("UI/HomeMenu");
  UIManager::PopAllLayer(EUILayer::Popup);
  for (BaseUIView* popup : {a, b, toast}) EXPECT_FALSE(popup->sceneObject().activeSelf());
  EXPECT_TRUE(home->IsShowing());
  EXPECT_FALSE(UIManager::IsAnyPopupShowing());
  EXPECT_EQ(Cached("UI/RewardPopup"), 2u);
  // The hidden popups are still listed, so a second sweep meets them again and has to leave them
  // alone; otherwise each would be cached twice.
  UIManager::PopAllLayer(EUILayer::Popup);  // all hidden already: nothing is cached again
  EXPECT_EQ(Cached("UI/RewardPopup"), 2u);
}

TEST_F(UIManagerTest, AlwaysOnTopShowingFollowsItsViews) {
  EXPECT_FALSE(UIManager::IsAnyAlwaysOnTopShowing());
  UIManager::Push("UI/CoverView");
  EXPECT_TRUE(UIManager::IsAnyAlwaysOnTopShowing());
  EXPECT_FALSE(UIManager::IsAnyPopupShowing());
  UIManager::Pop("UI/CoverView");
  EXPECT_FALSE(UIManager::IsAnyAlwaysOnTopShowing());
}

TEST_F(UIManagerTest, DestroyAllUICanDestroyKeepsListedAndProtectedCopies) {
  Ref<BaseUIView> shop = UIManager::Push("UI/ShopMenu");
  Ref<BaseUIView> home = UIManager::Push("UI/HomeMenu");
  UIManager::Pop("UI/ShopMenu");
  UIManager::Pop("UI/HomeMenu");
  UIManager::DestroyAllUICanDestroy();
  Step();
  EXPECT_FALSE(shop);
  EXPECT_TRUE(home);
  // Looks for the key itself, because Cached would give 0 for an empty entry too. The menu
  // survives as it was not registered with canDestroy, and the shop can be built afresh
  // afterwards.
  EXPECT_EQ(UIManager::groupCacheMenu().count("UI/ShopMenu"), 0u);
  EXPECT_EQ(Cached("UI/HomeMenu"), 1u);
  EXPECT_NE(UIManager::Push("UI/ShopMenu"), nullptr);
}

// A set of views on screen, the focus state, and how often each of the three counting views must
// have been offered the key after a single press.
struct BackKeyCase {
  const char* name;
  std::vector<std::string> shown;  // ids pushed in order
  bool focused;
  int homeKeys;    // HomeMenu (menu layer, handles it)
  int rewardKeys;  // RewardPopup (popup layer, handles it)
  int declined;    // DecliningPopup offered the key (always on top)
};
void PrintTo(const BackKeyCase& c, std::ostream* os) { *os << c.name; }

class BackKeyTest : public UIManagerTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKeyTest, GoesToTheTopMostActiveViewThatTakesIt) {
  const BackKeyCase& c = GetParam();
  // Reached first, so that the copies pushed by id are the ones the accessors give.
  HomeMenu::I();
  RewardPopup::I();
  DecliningPopup::I();
  for (const std::string& id : c.shown) UIManager::Push(id);
  // Focus is taken away after the views are shown and before the press, so only the handling of
  // the key is affected.
  if (!c.focused) runtime().SetApplicationFocus(false);
  PressBack();
  Step(2);
  EXPECT_EQ(HomeMenu::I()->backKeys, c.homeKeys);
  EXPECT_EQ(RewardPopup::I()->backKeys, c.rewardKeys);
  EXPECT_EQ(DecliningPopup::I()->offered, c.declined);
}

// The key starts at the highest layer and, within a layer, at the latest view, and goes on down
// until one takes it. With HomeMenu and DecliningPopup shown, the popup is offered the key,
// declines, and the menu gets it, so both count 1. BlockPopup has no counter; it shows by the
// zeros of the views beneath it.
INSTANTIATE_TEST_SUITE_P(
    Routing, BackKeyTest,
    ::testing::Values(
        BackKeyCase{"APopupAboveAMenu", {"UI/HomeMenu", "UI/RewardPopup"}, true, 0, 1, 0},
        BackKeyCase{"AViewWithoutItsOwnHandlingIsPassedOver", {"UI/HomeMenu", "UI/ToastPopup"}, true, 1, 0, 0},
        BackKeyCase{"AnEmptyOverrideStillTakesIt", {"UI/HomeMenu", "UI/BlockPopup"}, true, 0, 0, 0},
        BackKeyCase{"TheLaterOfTwoPopupsTakesIt", {"UI/RewardPopup", "UI/BlockPopup"}, true, 0, 0, 0},
        BackKeyCase{"AnOverrideCanDeclineThroughTheBase", {"UI/HomeMenu", "UI/DecliningPopup"}, true, 1, 0, 1},
        BackKeyCase{"NothingWithoutFocus", {"UI/HomeMenu", "UI/RewardPopup"}, false, 0, 0, 0},
        BackKeyCase{"NothingWithoutAView", {}, true, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIManagerTest, TheBackKeyWalksEveryLayerDownToAHandlingViewOnTheBackground) {
  // Reached before the pushes, so that the copies shown are the ones the accessors return when the
  // counts are read.
  BackdropView::I();
  DecliningPopup::I();
  // One view on each layer, pushed from the bottom up. The shop and the toast have no handling of
  // their own and the top one declines, which leaves only the backdrop to take the key.
  for (const char* id : {"UI/BackdropView", "UI/ShopMenu", "UI/ToastPopup", "UI/DecliningPopup"}) UIManager::Push(id);
  PressBack();
  Step(2);
  EXPECT_EQ(DecliningPopup::I()->offered, 1);
  EXPECT_EQ(BackdropView::I()->backKeys, 1);
}

TEST_F(UIManagerTest, AViewMakesRoomAtTheBottomWhileABannerIsComing) {
  Engine::RectTransform* rect = Engine::RectTransform::Create("panel");
  rect->SetOffsetMin({15.0f, 30.0f});
  BaseUIView::AdaptUIBannerAds(rect->sceneObject(), true);
  // The bottom offset is replaced, not added to: 30 becomes 120 with a banner and 0 without one,
  // rather than going back to 30. The left offset of 15 is untouched.
  EXPECT_EQ(rect->offsetMin(), Engine::Vector2(15.0f, 120.0f));
  BaseUIView::AdaptUIBannerAds(rect->sceneObject(), false);
  EXPECT_EQ(rect->offsetMin(), Engine::Vector2(15.0f, 0.0f));
  BaseUIView::AdaptUIBannerAds(*Engine::SceneObject::Create("plain"), true);  // no rectangle: left alone
}

TEST_F(UIManagerTest, AHiddenViewDoesNotTakeTheBackKey) {
  UIManager::Push("UI/HomeMenu");
  RewardPopup* popup = RewardPopup::I();
  popup->Show();
  popup->Hide();
  // The hidden popup is still in the popup layer's list, above the menu, so the key has to pass
  // over it because it is inactive.
  PressBack();
  Step(2);
  EXPECT_EQ(popup->backKeys, 0);
  EXPECT_EQ(HomeMenu::I()->backKeys, 1);
}

TEST_F(UIManagerTest, OnShowedComesAFrameAfterShowingAndAtOnceOnHiding) {
  std::vector<std::pair<BaseUIView*, bool>> heard;
  // The event is static and outlives the test, while the handler refers to a local vector; the
  // scoped subscription ends together with this function.
  auto subscription =
      BaseUIView::OnShowed().Scoped([&](BaseUIView* view, bool shown) { heard.emplace_back(view, shown); });
  HomeMenu* home = HomeMenu::I();
  home->Show();
  EXPECT_TRUE(heard.empty());
  Step();
  EXPECT_EQ(heard, (std::vector<std::pair<BaseUIView*, bool>>{{home, true}}));
  Step();
  home->Hide();
  EXPECT_EQ(heard.back(), (std::pair<BaseUIView*, bool>{home, false}));
  EXPECT_EQ(heard.size(), 2u);

  // Hidden before its frame came: no late true.
  home->Show();
  home->Hide();
  Step(2);
  // Only the immediate false of this Hide is added to the two earlier events. The true that was
  // waiting for the next frame must be dropped, or listeners would end up believing that a hidden
  // view is open.
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(UIManagerTest, TheEnterTweenPlaysOnRealTimeAtTimeScaleZero) {
  Engine::Time::SetTimeScale(0.0f);
  CoverView* cover = CoverView::I();
  cover->Show();
  Step();
  // The fade runs from 0.5 to 1 over 0.3 s. One frame is 1/18 of that, which OutQuad turns into
  // about 0.108, giving an alpha of about 0.554.
  EXPECT_FLOAT_EQ(cover->canvasGroup()->alpha(),
                  0.5f + 0.5f * Engine::EvaluateEase(Engine::Ease::OutQuad, (1.0f / 60.0f) / 0.3f));
  // Twenty more frames bring the total to 0.35 s, past the tween's 0.3 s, so the end values must
  // be exact.
  Step(20);
  EXPECT_FLOAT_EQ(cover->canvasGroup()->alpha(), 1.0f);
  EXPECT_EQ(cover->safeArea->localScale(), Engine::Vector3::one());

  // An outside fade of the group is stopped when the view shows again, and the tween starts over.
  cover->Hide();
  Engine::CanvasGroup* group = cover->canvasGroup();
  // This fade lasts 0.01 s, less than one frame, so if it survived the Show it would have alpha at
  // 0 after the next step. It names the group as its target and, like the enter tween, runs on
  // unscaled time.
  Engine::Tweens::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 0.0f, 0.01f, group)
      .SetUpdate(true);
  cover->Show();
  Step();
  EXPECT_GT(cover->canvasGroup()->alpha(), 0.5f);
  // A scale below 1 shows that the whole enter tween began again, not just that the fade was
  // stopped.
  EXPECT_LT(cover->safeArea->localScale().x, 1.0f);
  Step(20);
  EXPECT_FLOAT_EQ(cover->canvasGroup()->alpha(), 1.0f);
  EXPECT_EQ(cover->safeArea->localScale(), Engine::Vector3::one());
}

TEST_F(UIManagerTest, AViewWithoutEnterAnimationShowsAsItIs) {
  HomeMenu* home = HomeMenu::I();
  home->Show();
  Step();
  EXPECT_FLOAT_EQ(home->canvasGroup()->alpha(), 1.0f);
  EXPECT_EQ(home->safeArea->localScale(), Engine::Vector3::one());
}

TEST_F(UIManagerTest, OnATallPhoneTheSafeAreaClearsTheTop) {
  // The right offset is read before anything is shown and serves as the reference for both checks:
  // at 16:9 the top offset equals it, and on the tall screen only the top one changes.
  const float right = HomeMenu::I()->safeArea->offsetMax().x;
  HomeMenu::I()->Show();
  EXPECT_EQ(HomeMenu::I()->safeArea->offsetMax(), Engine::Vector2(right, right));  // 16:9: as made

  Engine::Screen::state().height = 2340;
  // A different view, reached and shown only after the height has changed, so that its layout is
  // worked out for the tall screen.
  ShopMenu* shop = ShopMenu::I();
  shop->Show();
  EXPECT_EQ(shop->safeArea->offsetMax(), Engine::Vector2(right, BaseUIView::kTallPhoneTopOffset));
}

TEST_F(UIManagerTest, OnATabletTheScalerMatchesTheHeight) {
  EXPECT_FLOAT_EQ(UIManager::uiCanvasScaler()->matchWidthOrHeight(), 0.0f);
  // A screen of 1600 by 2560 at 240 dots per inch is about 12.6 inches across the diagonal. It
  // must be set before the second manager is added, and the static accessors then answer for that
  // newer manager.
  Engine::Screen::state().width = 1600;
  Engine::Screen::state().height = 2560;
  Engine::Screen::state().dpi = 240.0f;
  Engine::Canvas* canvas = MakeCanvas("TabletCanvas");
  auto* scaler = canvas->sceneObject().AddComponent<Engine::CanvasScaler>();
  canvas->sceneObject().AddComponent<UIManager>();
  EXPECT_EQ(UIManager::uiCanvasScaler(), scaler);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 1.0f);
}

TEST_F(UIManagerTest, PointerOverUIObjectFollowsTheUIUnderThePointer) {
  // The button covers 440 to 640 across and 860 to 1060 up. The first point lies outside it, where
  // the stretched layer containers alone do not count as UI; the second is its centre.
  MakeButton(*UIManager::uiRootRect(), "button", {0, 0}, {200, 200});
  Script().Press({10, 10});
  Step();
  EXPECT_FALSE(UIManager::IsPointerOverUIObject());
  Script().MoveTo({540, 960});
  Step();
  EXPECT_TRUE(UIManager::IsPointerOverUIObject());
}

}  // namespace
