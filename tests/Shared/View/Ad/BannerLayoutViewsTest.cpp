/*
 * Checks how banner settings turn into layout: pixel heights, their conversion to canvas units,
 * and the edges, strip and panel anchors derived from them. The fixture binds a fake ad service
 * and the placement service into a container published through IoCExtensions, where the views look
 * them up. A placement view takes its offsets when it is activated and again when the service
 * notifies, and the fake's answer decides whether room is made. Screen size, simulated device and
 * editor flag are process-wide, so each test sets them before the code that reads them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasScaler.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Sdk/Ads/StandIn.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Service/Ads/BannerAdsPlacementService.h"
#include "Shared/View/Ad/BannerAdArea.h"
#include "Shared/View/Ad/BannerAdsPlacement.h"
#include "Shared/View/Ad/BannerTypeExtensions.h"
#include "Shared/View/Ad/ExcludeBannerAdArea.h"
#include "Shared/View/Ad/LaunchTestSuiteButton.h"
#include "Shared/View/Ad/UiScalerExtensions.h"
#include "Support/EngineFixture.h"

namespace {

namespace Ads = Shared::Service::Ads;
using Shared::View::Ad::BannerAdArea;
using Shared::View::Ad::BannerAdsPlacement;
using Shared::View::Ad::BannerType;
using Shared::View::Ad::BannerTypeExtensions;
using Shared::View::Ad::ExcludeBannerAdArea;
using Shared::View::Ad::UiScalerExtensions;

// The banner rules as the views reach them, reduced to one answer and a count of the askings.
class FakeBanner final : public Ads::IBannerAd {
 public:
  // Read at every call of Validate, so a test can flip it while views exist. A view keeps its old
  // offsets until it is enabled again or notified.
  bool visible = true;
  // Counts the askings made while views are being enabled as well, so a test that cares about an
  // exact number clears it first.
  int asked = 0;
  bool Validate() override {
    ++asked;
    return visible;
  }
  void LoadBanner() override {}
  void DestroyBanner() override {}
  bool IsInitialized() const override { return true; }
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<>> Initialize() override { return nullptr; }
};

class FakeAdService final : public Ads::IAdService {
 public:
  static constexpr std::string_view kFullName = "Test.FakeAdService";
  // Held by value and handed out by reference, so the test and the views act on the same banner
  // for as long as the service lives.
  FakeBanner banner;
  int testSuites = 0;
  bool IsInitialized() const override { return true; }
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<>> Initialize() override { return nullptr; }
  Ads::IBannerAd& BannerAd() override { return banner; }
  // Code under test that reaches for another kind of ad stops with an exception instead of working
  // on a dummy.
  Ads::IInterstitialAd& InterstitialAd() override { throw std::logic_error("unused"); }
  Ads::IRewardAd& RewardAd() override { throw std::logic_error("unused"); }
  void LaunchTestSuite() override { ++testSuites; }
};

// A phone screen of 1080 x 2340 at 420 dpi, the placement service over the fake rules, and a
// full-screen overlay canvas scaled from a 1080 x 1920 reference.
class BannerLayoutTest : public TestSupport::EngineTest {
 protected:
  // The ad service is bound before Inject because the placement service is injected from this
  // container. Publishing the container comes last, when both services can be found in it.
  BannerLayoutTest() {
    SetScreen(1080, 2340, 420.0f);
    _container.BindInstance<FakeAdService, Ads::IAdService>(ads, "Test.FakeAdService");
    placements->Inject(_container);
    _container.BindInstance<Ads::BannerAdsPlacementService, Ads::IBannerAdsPlacementService>(
        placements, "Test.BannerAdsPlacementService");
    Shared::Core::IoC::IoCExtensions::SetInstance(&_container);
  }
  ~BannerLayoutTest() override {
    // The views leave the placement service when they die, so they go before it does.
    for (const auto& canvas : _canvases)
      if (Engine::SceneObject* o = canvas.Get()) Engine::Destroy(o);
    // Destroy takes effect in the next frame. Without this step the views would still be alive
    // when the members below are torn down.
    Step();
    Shared::Core::IoC::IoCExtensions::Reset();
    // The simulated device is a static, so a value left here would leak into the next test.
    ExcludeBannerAdArea::Sim = ExcludeBannerAdArea::SimDevice::None;
    Engine::Application::SetIsEditor(false);
  }

  // Also resets the safe area to the whole screen, so a test that wants insets has to write
  // `safeArea` after this call.
  static void SetScreen(int width, int height, float dpi) {
    Engine::ScreenState& s = Engine::Screen::state();
    s.width = width;
    s.height = height;
    s.dpi = dpi;
    s.safeArea = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
  }

  // Each call makes a separate root that the destructor cleans up. A match value of 1 scales by
  // height alone, so on the default screen one unit is 2340 / 1920 = 1.21875 pixels. Without the
  // scaler, units and pixels are the same.
  Engine::SceneObject& Canvas(bool withScaler = true) {
    Engine::SceneObject* root = Engine::SceneObject::Create("Canvas");
    _canvases.emplace_back(root);
    Engine::RectTransform::Of(*root);
    root->AddComponent<Engine::Canvas>();
    if (withScaler) {
      auto* scaler = root->AddComponent<Engine::CanvasScaler>();
      scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
      scaler->SetReferenceResolution({1080.0f, 1920.0f});
      scaler->SetMatchWidthOrHeight(1.0f);
    }
    return *root;
  }

  // A stretched view under `parent` whose edges start 7 units in on the left and 9 on the right.
  BannerAdsPlacement& View(Engine::SceneObject& parent, BannerType top, BannerType bottom) {
    Engine::RectTransform* rect = Engine::RectTransform::Create("View", &parent.transform());
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetOffsetMin({7.0f, 0.0f});
    rect->SetOffsetMax({-9.0f, 0.0f});
    Engine::SceneObject& o = rect->sceneObject();
    // The component is added while the object is inactive, so its enabling code runs only at
    // SetActive(true), after `top` and `bottom` have their values. Adding it to an active object
    // would lay it out with the defaults.
    o.SetActive(false);
    auto* view = o.AddComponent<BannerAdsPlacement>();
    view->top = top;
    view->bottom = bottom;
    o.SetActive(true);
    return *view;
  }
  static Engine::RectTransform& Rect(const Engine::Component& c) { return Engine::RectTransform::Of(c.sceneObject()); }

  std::shared_ptr<FakeAdService> ads = std::make_shared<FakeAdService>();
  std::shared_ptr<Ads::BannerAdsPlacementService> placements = std::make_shared<Ads::BannerAdsPlacementService>();

 private:
  Shared::Core::IoC::Container _container;
  std::vector<Engine::Ref<Engine::SceneObject>> _canvases;
};

// Holds only for a 2340 pixel high screen and a canvas with the scaler: 50 pixels become about
// 41.03 units and 90 become about 73.85.
constexpr float kUnitsPerPixel = 1920.0f / 2340.0f;

// ---- the banner heights ----

struct HeightCase {
  const char* name;
  BannerType type;
  bool editor;
  // What the SDK is scripted to answer. Zero and negative values count as no answer, and the
  // expected height then falls back to 50 on the phone and 90 on the tablet.
  float sdkHeight;
  // Swaps the fixture's phone screen for one of 1536 x 2048 at 264 dpi, which changes the adaptive
  // fallback.
  bool tablet;
  float pixels;
};

// GoogleTest finds this overload when it reports a failing parameter; without it the struct would
// be printed as raw bytes.
void PrintTo(const HeightCase& c, std::ostream* os) { *os << c.name; }

class BannerHeightTest : public BannerLayoutTest, public ::testing::WithParamInterface<HeightCase> {};

// Screen, editor flag and scripted answer are set before the conversion because it reads them at
// the call. With an SDK answer of 60, Adaptive gives 60, but in the editor that answer is ignored
// and 90 comes back even on the phone screen.
TEST_P(BannerHeightTest, EachTypeGivesItsHeightAndAdaptiveAsksTheSdk) {
  const HeightCase& c = GetParam();
  if (c.tablet) SetScreen(1536, 2048, 264.0f);
  Engine::Application::SetIsEditor(c.editor);
  Sdk::Ads::StandIn::Current().script().maximalAdaptiveHeight = c.sdkHeight;
  EXPECT_FLOAT_EQ(BannerTypeExtensions::ToPixel(c.type), c.pixels);
}

// The lambda turns each `name` into part of the test's name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Types, BannerHeightTest,
    ::testing::Values(HeightCase{"None", BannerType::None, false, 60, false, 0},
                      HeightCase{"B50", BannerType::B50, false, 60, false, 50},
                      HeightCase{"B90", BannerType::B90, false, 60, true, 90},
                      HeightCase{"AdaptiveFromTheSdk", BannerType::Adaptive, false, 60, false, 60},
                      HeightCase{"AdaptiveInTheEditor", BannerType::Adaptive, true, 60, false, 90},
                      HeightCase{"AdaptiveUnknownOnAPhone", BannerType::Adaptive, false, 0, false, 50},
                      HeightCase{"AdaptiveNegativeOnAPhone", BannerType::Adaptive, false, -1, false, 50},
                      HeightCase{"AdaptiveUnknownOnATablet", BannerType::Adaptive, false, 0, true, 90}),
    [](const auto& info) { return std::string(info.param.name); });

// An unknown value has to throw; a quiet 0 could not be told apart from None.
TEST_F(BannerLayoutTest, ATypeOutsideTheEnumerationIsAnError) {
  EXPECT_THROW(BannerTypeExtensions::ToPixel(static_cast<BannerType>(9)), std::out_of_range);
}

TEST_F(BannerLayoutTest, PixelsBecomeUnitsOfTheScaledUi) {
  auto* scaler = Canvas().GetComponent<Engine::CanvasScaler>();
  // 50 x 1920 / 2340 is 41.0256, which the tolerance of 0.005 lets match the rounded 41.03.
  EXPECT_NEAR(UiScalerExtensions::ConvertBannerTypeToCanvasUnits(scaler, BannerType::B50), 41.03f, 0.005f);
  EXPECT_FLOAT_EQ(UiScalerExtensions::ConvertPixelsToCanvasUnits(nullptr, 50.0f), 50.0f) << "no scaler";
  // By the same ratio a reference height of 0 would shrink every length to nothing, so the pixels
  // are expected back unconverted.
  scaler->SetReferenceResolution({1080.0f, 0.0f});
  EXPECT_FLOAT_EQ(UiScalerExtensions::ConvertPixelsToCanvasUnits(scaler, 50.0f), 50.0f) << "no reference height";
}

// ---- views that make room ----

struct EdgeCase {
  const char* name;
  BannerType top;
  BannerType bottom;
  // The answer of the banner rules. When it is false both edges are expected at 0, whatever the
  // two types say.
  bool visible;
  bool scaler;
  float topOffset;     // the top edge's vertical offset
  float bottomOffset;  // the bottom edge's
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class BannerEdgeTest : public BannerLayoutTest, public ::testing::WithParamInterface<EdgeCase> {};

// Offsets are measured from the parent's edges with y pointing up, so room at the top is negative
// and room at the bottom positive. B50 at the top gives -41.03 and B90 at the bottom gives 73.85.
TEST_P(BannerEdgeTest, EdgesMoveByTheirBannerHeightsWhileTheBannerMayShow) {
  const EdgeCase& c = GetParam();
  ads->banner.visible = c.visible;
  Engine::SceneObject& canvas = Canvas(c.scaler);
  BannerAdsPlacement& view = View(canvas, c.top, c.bottom);
  // In the case without a scaler both sides are null, and the view then has to use the pixel
  // height as it is.
  EXPECT_EQ(view.uiScaler.Get(), canvas.GetComponent<Engine::CanvasScaler>());
  Engine::RectTransform& rect = Rect(view);
  EXPECT_NEAR(rect.offsetMax().y, c.topOffset, 1e-3f);
  EXPECT_NEAR(rect.offsetMin().y, c.bottomOffset, 1e-3f);
  EXPECT_FLOAT_EQ(rect.offsetMin().x, 7.0f) << "the horizontal parts stay";
  EXPECT_FLOAT_EQ(rect.offsetMax().x, -9.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, BannerEdgeTest,
    ::testing::Values(EdgeCase{"TopB50", BannerType::B50, BannerType::None, true, true, -50 * kUnitsPerPixel, 0},
                      EdgeCase{"OnlyTheBottom", BannerType::None, BannerType::B90, true, true, 0, 90 * kUnitsPerPixel},
                      EdgeCase{"RulesFail", BannerType::B90, BannerType::B90, false, true, 0, 0},
                      EdgeCase{"NoScalerTakesPixels", BannerType::None, BannerType::B50, true, false, 0, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BannerLayoutTest, ReEnablingAViewReadsTheRulesAsTheyAreNow) {
  BannerAdsPlacement& view = View(Canvas(), BannerType::B50, BannerType::B90);
  Engine::RectTransform& rect = Rect(view);
  ASSERT_NEAR(rect.offsetMin().y, 90 * kUnitsPerPixel, 1e-3f);
  ads->banner.visible = false;  // a no-ads period begins, and nobody is told
  // Setting the flag alone moves nothing; going inactive and active again is what makes the view
  // ask once more.
  view.sceneObject().SetActive(false);
  view.sceneObject().SetActive(true);
  EXPECT_FLOAT_EQ(rect.offsetMin().y, 0.0f);
  EXPECT_FLOAT_EQ(rect.offsetMax().y, 0.0f);
  // The second round shows that zeroing the edges did not lose the configured types: the full
  // offset comes back.
  ads->banner.visible = true;
  view.sceneObject().SetActive(false);
  view.sceneObject().SetActive(true);
  EXPECT_NEAR(rect.offsetMax().y, -50 * kUnitsPerPixel, 1e-3f);
}

TEST_F(BannerLayoutTest, ANotificationAsksTheRulesOnceAndTellsEveryView) {
  Engine::SceneObject& canvas = Canvas();
  std::vector<BannerAdsPlacement*> views = {&View(canvas, BannerType::None, BannerType::B50),
                                            &View(canvas, BannerType::None, BannerType::B90),
                                            &View(canvas, BannerType::B50, BannerType::None)};
  ASSERT_EQ(placements->Count(), 3u);
  // Enabling the three views asked the rules too, so the count starts over here.
  ads->banner.asked = 0;
  ads->banner.visible = false;
  placements->ValidateAndNotifyChanges();
  // One answer is shared by all three views. Asking once per view would give 3, and views could
  // disagree if the answer changed in between.
  EXPECT_EQ(ads->banner.asked, 1);
  for (BannerAdsPlacement* v : views) {
    EXPECT_FLOAT_EQ(Rect(*v).offsetMin().y, 0.0f);
    EXPECT_FLOAT_EQ(Rect(*v).offsetMax().y, 0.0f);
  }
  ads->banner.visible = true;
  placements->ValidateAndNotifyChanges();
  EXPECT_EQ(ads->banner.asked, 2);
  EXPECT_NEAR(Rect(*views[1]).offsetMin().y, 90 * kUnitsPerPixel, 1e-3f);
  EXPECT_NEAR(Rect(*views[2]).offsetMax().y, -50 * kUnitsPerPixel, 1e-3f);
}

TEST_F(BannerLayoutTest, AViewLeavesTheSetWhenItIsDestroyed) {
  Engine::SceneObject& canvas = Canvas();
  BannerAdsPlacement& kept = View(canvas, BannerType::None, BannerType::B50);
  BannerAdsPlacement& gone = View(canvas, BannerType::None, BannerType::B50);
  // The view leaves the set as part of its destruction, which is complete only after the step. A
  // leftover entry would make the notification below reach a dead view.
  Engine::Destroy(&gone.sceneObject());
  Step();
  EXPECT_EQ(placements->Count(), 1u);
  ads->banner.visible = false;
  placements->ValidateAndNotifyChanges();
  EXPECT_FLOAT_EQ(Rect(kept).offsetMin().y, 0.0f);
  // A view registered twice is told once and leaves at once.
  placements->Register(kept);
  EXPECT_EQ(placements->Count(), 1u);
  // Destroying the canvas takes the child view with it. One departure must empty the set even
  // though `kept` was registered a second time.
  Engine::Destroy(&canvas);
  Step();
  EXPECT_EQ(placements->Count(), 0u);
}

// ---- the banner strip ----

TEST_F(BannerLayoutTest, TheStripIsAsTallAs54DpInTheLocalSpaceOfItsRectangle) {
  Engine::SceneObject& canvas = Canvas();
  Engine::RectTransform* rect = Engine::RectTransform::Create("Strip", &canvas.transform());
  // The width of 300 must survive, while the height of 10 is only a starting value that the
  // component replaces with about 116.3 units.
  rect->SetSizeDelta({300.0f, 10.0f});
  rect->sceneObject().AddComponent<Engine::Image>();
  rect->sceneObject().AddComponent<BannerAdArea>();
  // 54 dp at the density 2.625 is 141.75 pixels, in units of a canvas scaled by 2340 / 1920.
  EXPECT_NEAR(rect->rect().height, 141.75f * kUnitsPerPixel, 1e-3f);
  EXPECT_FLOAT_EQ(rect->rect().width, 300.0f);
  // The height is already set when the component is added, but the image is gone only after a
  // frame.
  Step();
  EXPECT_EQ(rect->sceneObject().GetComponent<Engine::Image>(), nullptr) << "the layout marker is removed";
}

// ---- the panel that keeps clear of the banner ----

struct PanelCase {
  const char* name;
  int width, height;
  float dpi;
  // Position and size in pixels, with y counted from the bottom: {40, 100, 1000, 2140} covers the
  // heights from 100 to 2240.
  Engine::Rect safeArea;
  bool respectSafeArea;
  Engine::Vector2 anchorMin, anchorMax;
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

// Plain TEST_F cases use this fixture too, and GetParam has no value there, so the helper takes
// its settings as arguments.
class ExcludeBannerAreaTest : public BannerLayoutTest, public ::testing::WithParamInterface<PanelCase> {
 protected:
  ExcludeBannerAdArea& Panel(bool respectSafeArea, bool logging = false) {
    Engine::RectTransform* rect = Engine::RectTransform::Create("Panel", &Canvas().transform());
    Engine::SceneObject& o = rect->sceneObject();
    o.SetActive(false);
    auto* panel = o.AddComponent<ExcludeBannerAdArea>();
    panel->android.respectSafeArea = respectSafeArea;
    panel->Logging = logging;
    o.SetActive(true);
    return *panel;
  }
};

// Anchors are fractions of the screen. On the phone the banner takes 50 pixels, so with a safe
// area starting at 100 the lower anchor is 150 / 2340, while the upper one stays at the safe
// area's top, 2240 / 2340. Without the safe area they are 50 / 2340 and 1. The tablet gives up 90
// pixels.
TEST_P(ExcludeBannerAreaTest, TheAnchorsLeaveABannerStripAtTheBottom) {
  const PanelCase& c = GetParam();
  SetScreen(c.width, c.height, c.dpi);
  Engine::Screen::state().safeArea = c.safeArea;
  ExcludeBannerAdArea& panel = Panel(c.respectSafeArea);
  EXPECT_FLOAT_EQ(panel.Panel->anchorMin().x, c.anchorMin.x);
  EXPECT_FLOAT_EQ(panel.Panel->anchorMin().y, c.anchorMin.y);
  EXPECT_FLOAT_EQ(panel.Panel->anchorMax().x, c.anchorMax.x);
  EXPECT_FLOAT_EQ(panel.Panel->anchorMax().y, c.anchorMax.y);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ExcludeBannerAreaTest,
    ::testing::Values(
        PanelCase{
            "FullScreenOnAPhone", 1080, 2340, 420, {40, 100, 1000, 2140}, false, {0.0f, 50.0f / 2340.0f}, {1.0f, 1.0f}},
        // Only the vertical edges follow the safe area (ConformX is off).
        PanelCase{"SafeAreaOnAPhone",
                  1080,
                  2340,
                  420,
                  {40, 100, 1000, 2140},
                  true,
                  {0.0f, 150.0f / 2340.0f},
                  {1.0f, 2240.0f / 2340.0f}},
        PanelCase{
            "FullScreenOnATablet", 1536, 2048, 264, {0, 0, 1536, 2048}, false, {0.0f, 90.0f / 2048.0f}, {1.0f, 1.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExcludeBannerAreaTest, AnUnchangedScreenAppliesNothingAndAChangedOneAppliesAgain) {
  // Logging is on because each layout writes one line, which lets the test count layouts. The
  // first takes 50 from the full height: y is 50 and the height 2340 - 50 = 2290.
  ExcludeBannerAdArea& panel = Panel(/*respectSafeArea=*/true, /*logging=*/true);
  ASSERT_EQ(log().CountContaining("New safe area applied to Panel: x=0, y=50, w=1080, h=2290 on full extents w=1080, "
                                  "h=2340"),
            1u);
  // A value no layout would produce serves as a marker: a further layout would put x back to 0.
  panel.Panel->SetAnchorMin({0.3f, 0.3f});
  Step(3);
  EXPECT_FLOAT_EQ(panel.Panel->anchorMin().x, 0.3f) << "nothing laid out again";
  EXPECT_EQ(log().CountContaining("New safe area applied"), 1u);

  Engine::Screen::state().safeArea = {0.0f, 100.0f, 1080.0f, 2140.0f};
  Step();
  EXPECT_FLOAT_EQ(panel.Panel->anchorMin().x, 0.0f);
  EXPECT_FLOAT_EQ(panel.Panel->anchorMin().y, 150.0f / 2340.0f);
  // Size and safe area stay as they were, so the third log line can come only from the
  // orientation.
  Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
  Step();
  EXPECT_EQ(log().CountContaining("New safe area applied"), 3u) << "an orientation change lays out again";
}

TEST_F(ExcludeBannerAreaTest, AnObjectWithoutAUiRectangleIsReportedAndDestroyed) {
  Engine::SceneObject* o = Engine::SceneObject::Create("NoRect");
  // The reference turns null once the object is destroyed, so the test can look without touching a
  // dead pointer.
  Engine::Ref<Engine::SceneObject> ref(o);
  o->AddComponent<ExcludeBannerAdArea>();
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "NoRect"), 1u);
  Step();
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(log().Count(Engine::LogType::Exception), 0u);
}

TEST_F(ExcludeBannerAreaTest, TheEditorSimulatesTheChosenDevicesSafeArea) {
  ExcludeBannerAdArea::Sim = ExcludeBannerAdArea::SimDevice::iPhoneX;
  // GetSafeArea gives the area before the banner strip is taken off, so it equals the screen's own
  // although the panel is laid out higher.
  EXPECT_EQ(Panel(true).GetSafeArea(), Engine::Screen::safeArea()) << "only in the editor";
  Engine::Application::SetIsEditor(true);
  const Engine::Rect portrait = ExcludeBannerAdArea::NSA_iPhoneX[0];
  // The table holds fractions of the screen, so they are multiplied by the 2340 pixel height to
  // compare with the result in pixels.
  const Engine::Rect simulated = Panel(true).GetSafeArea();
  EXPECT_FLOAT_EQ(simulated.y, portrait.y * 2340.0f);
  EXPECT_FLOAT_EQ(simulated.height, portrait.height * 2340.0f);
  // Entry 0 is for tall screens and entry 1 for wide ones. Swapping width and height selects the
  // second, and x is now scaled by the 2340 pixel width.
  SetScreen(2340, 1080, 420.0f);
  const Engine::Rect landscape = ExcludeBannerAdArea::NSA_iPhoneX[1];
  EXPECT_FLOAT_EQ(Panel(true).GetSafeArea().x, landscape.x * 2340.0f) << "a wide screen takes the landscape table";
}

// ---- the test-suite button ----

TEST_F(BannerLayoutTest, TheTestSuiteButtonOpensTheSdksTestScreen) {
  Engine::SceneObject* o = Engine::SceneObject::Create("TestSuite");
  o->AddComponent<Shared::View::Ad::LaunchTestSuiteButton>();
  // One frame passes before the lookup, so the component has had its chance to add the button and
  // attach the click.
  Step();
  Engine::Button* button = o->GetComponent<Engine::Button>();
  ASSERT_NE(button, nullptr) << "added when missing";
  button->Click();
  EXPECT_EQ(ads->testSuites, 1);
}

}  // namespace
