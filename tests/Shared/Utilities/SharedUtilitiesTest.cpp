/*
 * Checks the shared helpers for device facts, Android access, resources, name filtering and
 * layout. The tests set up platform state before the call: the screen, the device, the facts of
 * the Android bridge or temporary resource files. Order matters where a helper keeps its first
 * answer, as the tablet check and the Android id do, because state changed afterwards no longer
 * shows. The layout tests build rectangles in world space and compare the resulting positions,
 * overlaps and scales.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/Device.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/UI/Image.h"
#include "Shared/Core/IoC/BindingTable.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Utilities/SharedUtilities.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using Sdk::Android::Bridge;
using Sdk::Android::JavaClass::kUserInfoController;
using Shared::Utilities::SharedUtilities;

namespace {

class SharedUtilitiesTest : public TestSupport::EngineTest {
 protected:
  // Clears the static IoC state, so that what one test installs does not reach the next.
  void TearDown() override { Shared::Core::IoC::IoCExtensions::Reset(); }
  // Runs the installer over a configuration whose fixed dpi is `fixedDpi`.
  void InstallWithFixedDpi(const std::string& fixedDpi) {
    // These resources last only until this function returns, so the configuration has to be read
    // while the bindings are installed.
    TestSupport::TempResources resources;
    resources.Write("Config/Config.json", R"({"fixed_dpi": {"android": ")" + fixedDpi + R"("}})");
    Shared::Core::IoC::ProjectInstaller installer;
    installer.InstallBindings(container, Shared::Core::IoC::BindingTable{});
  }
  // One container takes all installs of a test. A later install replaces the earlier
  // configuration, which the loop over several fixed dpi values relies on.
  Shared::Core::IoC::Container container;
};

struct TabletCase {
  int width, height;
  float dpi;
  bool tablet;
};
// GoogleTest finds this function through the type's namespace and prints a case as 1200x1920@240
// instead of its raw bytes.
void PrintTo(const TabletCase& c, std::ostream* os) { *os << c.width << "x" << c.height << "@" << c.dpi; }

// A fresh runtime per case: the answer is kept for the runtime's life.
class TabletTest : public TestSupport::EngineTest, public ::testing::WithParamInterface<TabletCase> {};

// The diagonal of 1200 x 1920 pixels is about 2264 pixels, and at 240 dpi that is 9.4 inches. The
// ratio is a whole-number division, so 1920 / 1200 counts as 1, while 2400 / 1080 counts as 2 and
// is no longer under the limit. A zero dpi or width gives false.
TEST_P(TabletTest, NeedsADiagonalOver6AndAHalfInchesAndASideRatioUnder2) {
  const TabletCase& c = GetParam();
  Engine::Screen::state().width = c.width;
  Engine::Screen::state().height = c.height;
  Engine::Screen::state().dpi = c.dpi;
  EXPECT_EQ(SharedUtilities::IsTabletDevice(), c.tablet);
}

INSTANTIATE_TEST_SUITE_P(Screens, TabletTest,
                         ::testing::Values(TabletCase{1200, 1920, 240.0f, true},   // 9.4 inches, ratio 1
                                           TabletCase{1080, 2400, 160.0f, false},  // 16.5 inches, integer ratio 2
                                           TabletCase{1920, 1200, 0.0f, false},    // no dpi
                                           TabletCase{1080, 1920, 420.0f, false},  // a phone: 5.2 inches
                                           TabletCase{0, 1920, 100.0f, false}));   // no width: no ratio

TEST_F(SharedUtilitiesTest, TheScreenIsMeasuredOnce) {
  Engine::Screen::state() = {};
  Engine::Screen::state().width = 1200;
  Engine::Screen::state().height = 1920;
  Engine::Screen::state().dpi = 240.0f;
  EXPECT_TRUE(SharedUtilities::IsTablet());
  // No dpi would give false if the screen were measured again, so the answer below must be the
  // kept one. It also shows that both methods share it.
  Engine::Screen::state().dpi = 0.0f;
  EXPECT_TRUE(SharedUtilities::IsTabletDevice());
}

// The limit itself is not low end. Memory and reachability are read again at each call, unlike the
// tablet answer, so one test can change them in between.
TEST_F(SharedUtilitiesTest, LowEndBelow3072MegabytesAndReachabilityByEitherNetwork) {
  Engine::Device::state().systemMemorySize = 3071;
  EXPECT_TRUE(SharedUtilities::IsLowEndDevice());
  Engine::Device::state().systemMemorySize = 3072;
  EXPECT_FALSE(SharedUtilities::IsLowEndDevice());

  using Engine::NetworkReachability;
  for (auto [reach, expected] :
       {std::pair{NetworkReachability::NotReachable, false}, std::pair{NetworkReachability::ViaCarrierData, true},
        std::pair{NetworkReachability::ViaLocalAreaNetwork, true}}) {
    Engine::Device::SetInternetReachability(reach);
    EXPECT_EQ(SharedUtilities::IsInternetReachability(), expected);
  }
}

// An empty id is not kept, so the second call asks again and gets "a1". That one is kept: the
// third call returns it without reaching Java, which leaves two recorded calls for three requests.
TEST_F(SharedUtilitiesTest, TheAndroidIdIsAskedUntilTheJavaSideGivesOne) {
  Bridge& bridge = Bridge::Current();
  bridge.facts().androidId = "";
  EXPECT_EQ(SharedUtilities::GetAndroidId(), "");
  bridge.facts().androidId = "a1";
  EXPECT_EQ(SharedUtilities::GetAndroidId(), "a1");
  bridge.facts().androidId = "b2";
  EXPECT_EQ(SharedUtilities::GetAndroidId(), "a1");
  EXPECT_EQ(bridge.CallsTo(kUserInfoController, "getAndroidId").size(), 2u);
  EXPECT_EQ(SharedUtilities::ClassUserInfoController, kUserInfoController);
}

TEST_F(SharedUtilitiesTest, DefaultSharedPreferencesGoThroughTheAndroidSide) {
  Bridge& bridge = Bridge::Current();
  bridge.PutSharedString("IABUSPrivacy_String", "1YNN");
  EXPECT_EQ(SharedUtilities::GetDefaultSharedPreferences().getString("IABUSPrivacy_String", ""), "1YNN");
  // The preferences are reached through the current activity. Without one the call throws and does
  // not fall back to empty preferences.
  bridge.facts().currentActivity.reset();
  EXPECT_THROW(SharedUtilities::GetDefaultSharedPreferences(), Sdk::Android::BridgeError);
}

TEST_F(SharedUtilitiesTest, TheCurrentActivityIsReadFromThePlayerAndItsCallsAreRecorded) {
  Bridge& bridge = Bridge::Current();
  std::optional<Sdk::Android::Activity> activity = SharedUtilities::GetCurrentActivity();
  ASSERT_TRUE(activity.has_value());
  EXPECT_EQ(activity->className(), Sdk::Android::JavaClass::kPlayerActivity);
  EXPECT_EQ(bridge.CallsTo(Sdk::Android::JavaClass::kEnginePlayer, "currentActivity").size(), 1u);
  // Calls on the activity are scripted and recorded under kActivity, although its className() is
  // kPlayerActivity.
  bridge.SetStaticResult(Sdk::Android::JavaClass::kActivity, "isFinishing", false);
  EXPECT_EQ(activity->Call("isFinishing"), Sdk::Android::JavaValue(false));
  EXPECT_EQ(bridge.CallsTo(Sdk::Android::JavaClass::kActivity, "isFinishing").size(), 1u);
  // The activity is looked up at each call, so its loss shows at once, here as an empty optional
  // and not as an exception.
  bridge.facts().currentActivity.reset();
  EXPECT_FALSE(SharedUtilities::GetCurrentActivity().has_value());
}

struct DpCase {
  const char* fixedDpi;
  int densityDpi;
  float density;
  float px;  // for 10 dp
};

// Normally the density decides: 10 dp x 2.625 = 26.25 pixels. A fixed dpi of 320 is below the
// device's 420 and takes over, with 160 dpi as the base: 10 x 320 / 160 = 20. Zero, empty, equal
// and higher values leave the density in force.
TEST_F(SharedUtilitiesTest, DpToPixelsUsesTheFixedDpiOnlyWhenSetAndBelowTheDevices) {
  const DpCase cases[] = {
      {"0", 420, 2.625f, 26.25f},   {"", 420, 2.625f, 26.25f},    {"320", 420, 2.625f, 20.0f},
      {"480", 420, 2.625f, 26.25f}, {"420", 420, 2.625f, 26.25f},
  };
  for (const DpCase& c : cases) {
    InstallWithFixedDpi(c.fixedDpi);
    Bridge::Current().facts().displayMetrics = {c.densityDpi, c.density};
    EXPECT_FLOAT_EQ(SharedUtilities::ConvertDpToPx(10.0f), c.px) << "fixed dpi " << c.fixedDpi;
  }
  // This still runs with the last case installed. Its fixed dpi of 420 is not below the device's,
  // so the way back is 26.25 / 2.625 = 10.
  EXPECT_FLOAT_EQ(SharedUtilities::ConvertPxToDp(26.25f), 10.0f);
  // The conversion needs the current activity as well, and without it the error reaches the
  // caller.
  Bridge::Current().facts().currentActivity.reset();
  EXPECT_THROW(SharedUtilities::ConvertDpToPx(1.0f), Sdk::Android::BridgeError);
}

// These values come from the project's own version resource and have to change together with it.
TEST_F(SharedUtilitiesTest, TheShippedVersionResourceHoldsTheNameAndCode) {
  EXPECT_EQ(SharedUtilities::GetVersionName(), "1.0.0");
  EXPECT_EQ(SharedUtilities::GetVersionCode(), "1");
}

// A missing resource and a missing entry are told apart by the exception type. The name can still
// be read when only the code is absent, and the file written after the first failure is found, so
// the failure is not remembered.
TEST_F(SharedUtilitiesTest, AMissingVersionResourceOrEntryReachesTheCaller) {
  TestSupport::TempResources resources;
  EXPECT_THROW(SharedUtilities::GetVersionCode(), std::runtime_error);
  resources.Write("version.json", R"({"v": "2.3.4"})");
  EXPECT_EQ(SharedUtilities::GetVersionName(), "2.3.4");
  EXPECT_THROW(SharedUtilities::GetVersionCode(), std::out_of_range);
}

TEST_F(SharedUtilitiesTest, FilterByContainsKeepsMatchingEntriesInOrderCaseSensitively) {
  const std::vector<std::string> names = {"GadsmeBanner", "Adverty", "gadsme", "BigGadsme", ""};
  EXPECT_EQ(SharedUtilities::FilterByContains(names, "Gadsme"),
            (std::vector<std::string>{"GadsmeBanner", "BigGadsme"}));
  // Each text contains the empty text, so an empty filter keeps even the empty entry.
  EXPECT_EQ(SharedUtilities::FilterByContains(names, "").size(), names.size());
}

TEST_F(SharedUtilitiesTest, SceneObjectConveniencesSkipNulls) {
  auto* a = Engine::SceneObject::Create("a");
  auto* b = Engine::SceneObject::Create("b");
  std::vector<Engine::SceneObject*> objects = {a, nullptr, b};
  SharedUtilities::SetActive(objects, false);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());

  Engine::Transform* t = &a->transform();
  // A component is switched through the scene object it sits on, so passing the transform makes
  // "a" active again.
  Engine::Component* components[] = {t, nullptr};
  SharedUtilities::SetActive(components, true);
  SharedUtilities::SetLocalPosition(components, {1, 2, 3});
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->transform().localPosition(), Engine::Vector3(1, 2, 3));

  // A scene object already has its transform, so that one must come back and none is added.
  EXPECT_EQ(SharedUtilities::GetOrAddComponent<Engine::Transform>(*b), &b->transform());
}

using Engine::RectTransform;

// A root rectangle of the given size centred on (x, y).
RectTransform* MakeRect(const char* name, float x, float y, float width, float height) {
  RectTransform* r = RectTransform::Create(name);
  r->SetSizeDelta({width, height});
  r->SetAnchoredPosition({x, y});
  return r;
}

TEST_F(SharedUtilitiesTest, OverlapIsStrictBetweenWorldRectanglesAndNeedsAnActiveOther) {
  RectTransform* me = MakeRect("me", 0, 0, 100, 100);
  // The position is the centre, and the world rectangle starts at its lower corner: 10 - 30 / 2 =
  // -5 and 20 - 40 / 2 = 0.
  EXPECT_EQ(SharedUtilities::ToWorldRect(*MakeRect("r", 10, 20, 30, 40)), Engine::Rect(-5, 0, 30, 40));
  // The first rectangle ends at x = 50, where this one begins; a shared edge is no overlap. The
  // next one begins at 49 on both axes and overlaps by one unit.
  RectTransform* touching = MakeRect("touching", 100, 0, 100, 100);
  RectTransform* crossing = MakeRect("crossing", 99, 99, 100, 100);
  RectTransform* same = MakeRect("same", 0, 0, 100, 100);
  EXPECT_FALSE(SharedUtilities::IsOnScreenOverlap(*me, *touching));
  EXPECT_TRUE(SharedUtilities::IsOnScreenOverlap(*me, *crossing));
  // It lies exactly over the first rectangle, so only its being inactive can make the answer
  // false.
  same->sceneObject().SetActive(false);
  EXPECT_FALSE(SharedUtilities::IsOnScreenOverlap(*me, *same));

  // Three entries that must not count: one that only touches, a null and an inactive one. A single
  // real overlap added to them is enough for true.
  std::vector<RectTransform*> none = {touching, nullptr, same};
  EXPECT_FALSE(SharedUtilities::IsOnScreenOverlapOneOf(*me, none));
  none.push_back(crossing);
  EXPECT_TRUE(SharedUtilities::IsOnScreenOverlapOneOf(*me, none));
}

TEST_F(SharedUtilitiesTest, StretchMakesARectangleFillItsParentAndRefusesOtherTransforms) {
  RectTransform* parent = MakeRect("parent", 0, 0, 300, 200);
  RectTransform* child = RectTransform::Create("child", parent);
  // The child starts with a size and an offset of its own, so the test shows that both are
  // overwritten.
  child->SetSizeDelta({10, 10});
  child->SetAnchoredPosition({40, 40});
  SharedUtilities::SetStretchVerticalAndHorizontal(*child);
  EXPECT_EQ(SharedUtilities::ToWorldRect(*child), SharedUtilities::ToWorldRect(*parent));
  // A plain transform is not a rectangle, and the failed cast reaches the caller as std::bad_cast.
  EXPECT_THROW(SharedUtilities::SetStretchVerticalAndHorizontal(Engine::SceneObject::Create("plain")->transform()),
               std::bad_cast);
}

TEST_F(SharedUtilitiesTest, TheRedMarkerImageIsAddedOnlyWhereThereIsNoneAndRemoved) {
  RectTransform* marked = MakeRect("marked", 0, 0, 10, 10);
  SharedUtilities::AddRedImage(*marked);
  ASSERT_NE(marked->GetComponent<Engine::Image>(), nullptr);
  EXPECT_EQ(marked->GetComponent<Engine::Image>()->color(), Engine::Color::red());

  RectTransform* own = MakeRect("own", 0, 0, 10, 10);
  // An image that is already there keeps its colour, and no second one is added beside it.
  own->sceneObject().AddComponent<Engine::Image>()->SetColor(Engine::Color::white());
  SharedUtilities::AddRedImage(*own);
  EXPECT_EQ(own->GetComponents<Engine::Image>().size(), 1u);
  EXPECT_EQ(own->GetComponent<Engine::Image>()->color(), Engine::Color::white());

  SharedUtilities::RemoveRedImage(*marked);
  // Removing a marker where there is none must do nothing.
  SharedUtilities::RemoveRedImage(*MakeRect("bare", 0, 0, 10, 10));
  // The frame gives a removal that waits for the frame's end the time to take place.
  Step();
  EXPECT_EQ(marked->GetComponent<Engine::Image>(), nullptr);
}

struct FitCase {
  float width, height, otherWidth, otherHeight, scale;
};

// The smaller of the two ratios is used, on all three axes, so the proportions stay. For 100 x 100
// in 50 x 300 the height would allow 3 but the width only 0.5. A zero width allows no ratio, and
// the scale stays 1.
TEST_F(SharedUtilitiesTest, FullFillHeightFitsTheHeightUnlessTheWidthWouldOverflow) {
  const FitCase cases[] = {
      {50, 100, 200, 200, 2.0f},  // fills the height
      {100, 50, 200, 200, 2.0f},  // the height would give 4, too wide: fits the width
      {100, 100, 50, 300, 0.5f},  // shrinks to the width
      {0, 100, 200, 200, 1.0f},   // no size: left as it is
  };
  for (const FitCase& c : cases) {
    RectTransform* me = MakeRect("me", 0, 0, c.width, c.height);
    SharedUtilities::FullFillHeightByScale(*me, *MakeRect("other", 0, 0, c.otherWidth, c.otherHeight));
    EXPECT_EQ(me->localScale(), Engine::Vector3(c.scale, c.scale, c.scale)) << c.width << "x" << c.height;
  }
}

TEST_F(SharedUtilitiesTest, ASpriteIsScaledToTheWorldHeightOfARectangle) {
  auto* sprite = Engine::SceneObject::Create("ad")->AddComponent<Engine::SpriteRenderer>();
  RectTransform* rect = MakeRect("placement", 0, 0, 50, 300);
  // A renderer without a sprite has no height to divide by. This call and the two with a null must
  // leave the scale at one.
  SharedUtilities::FullFillRectHeightByScale(sprite, rect);  // no sprite yet
  SharedUtilities::FullFillRectHeightByScale(nullptr, rect);
  SharedUtilities::FullFillRectHeightByScale(sprite, nullptr);
  EXPECT_EQ(sprite->transform().localScale(), Engine::Vector3::one());
  // 100 x 200 pixels at 100 per unit: 2 units high.
  sprite->SetSprite(std::make_shared<Engine::Sprite>("ad", Engine::Rect(0, 0, 100, 200)));
  // The rectangle is 300 units high and the sprite 2, so the scale is 300 / 2 = 150. The
  // rectangle's width of 50 plays no part, although the sprite becomes 150 wide.
  SharedUtilities::FullFillRectHeightByScale(sprite, rect);
  EXPECT_EQ(sprite->transform().localScale(), Engine::Vector3(150, 150, 150));
}

// The result is in pixels, with y counted down from the top of the screen. The centre is at x =
// 540 and 1920 - 1200 = 720 from the top; taking off half the box, 300 and 250 pixels, leaves
// (240, 470).
TEST_F(SharedUtilitiesTest, TheDpPositionIsTheTopLeftCornerOfABoxCentredOnTheRectangle) {
  // With no fixed dpi the density of 2 set on the next line applies.
  InstallWithFixedDpi("");
  Bridge::Current().facts().displayMetrics = {420, 2.0f};
  Engine::Screen::state().width = 1080;
  Engine::Screen::state().height = 1920;
  RectTransform* rect = MakeRect("mrec", 540, 1200, 10, 10);
  // An overlay: world space is the screen's pixels. 300 x 250 dp are 600 x 500 pixels.
  EXPECT_EQ(SharedUtilities::GetDpPosition(*rect, nullptr, 300, 250), Engine::Vector2(240, 470));

  auto* camera = Engine::SceneObject::Create("ui camera")->AddComponent<Engine::Camera>();
  camera->SetOrthographic(true);
  // The orthographic size is half the visible height, so 960 shows 1920 units on 1920 pixels, one
  // unit for each pixel. Centred on (540, 960), the camera must give the same answer as the
  // overlay.
  camera->SetOrthographicSize(960);
  camera->transform().SetPosition({540, 960, -10});
  EXPECT_EQ(SharedUtilities::GetDpPosition(*rect, camera, 300, 250), Engine::Vector2(240, 470));
  // The rectangle is now 960 pixels from the top, and 960 - 250 = 710. This shows that the
  // camera's position enters the result.
  camera->transform().SetPosition({540, 1200, -10});  // the rectangle at the screen's centre
  EXPECT_EQ(SharedUtilities::GetDpPosition(*rect, camera, 300, 250), Engine::Vector2(240, 710));
}

}  // namespace
