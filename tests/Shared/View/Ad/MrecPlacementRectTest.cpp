/*
 * Follows a medium rectangle ad view from sizing itself to registering, showing and hiding its
 * placement. Install writes the configuration and builds the container, MakeView then activates a
 * view, and a recording service keeps the calls in order. The view acts only once the shared
 * AdFlag says the service is ready, so the tests choose whether the flag is raised before or after
 * the view is enabled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Screen.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Sdk/Android/Bridge.h"
#include "Shared/Core/IoC/BindingTable.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Service/Ads/AdFlag.h"
#include "Shared/Service/Ads/IMrecAd.h"
#include "Shared/Utilities/SharedUtilities.h"
#include "Shared/View/Ad/MrecPlacementRect.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

namespace {

namespace Ads = Shared::Service::Ads;
using Shared::Utilities::SharedUtilities;
using Shared::View::Ad::MrecPlacementRect;
using Strings = std::vector<std::string>;

class RecordingMrec final : public Ads::IMrecAd {
 public:
  static constexpr std::string_view kFullName = "Test.RecordingMrec";
  void Show(const Ads::IAdPlacement& p) override { calls.push_back("Show " + p.Name()); }
  void Hide(const Ads::IAdPlacement& p) override { calls.push_back("Hide " + p.Name()); }
  void Register(const Ads::IAdPlacement& p, Engine::Vector2 position) override {
    calls.push_back("Register " + p.Name());
    positions.push_back(position);
  }
  // Shows, hides and registrations share one list, so a comparison also checks their order.
  Strings calls;
  std::vector<Engine::Vector2> positions;
};

class MrecPlacementRectTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    Ads::AdFlag::ResetForTests();
    // The density of 2 drives the expected sizes: 310 x 260 dp become 620 x 520 pixels.
    Sdk::Android::Bridge::Current().facts().displayMetrics = {420, 2.0f};
    Engine::Screen::state().width = 1080;
    Engine::Screen::state().height = 1920;
  }
  // Runs while the fixture's members are still alive. DestroyImmediate is used because no further
  // frame follows in which a deferred destruction could happen.
  void TearDown() override {
    // The views hide their ad when they go, so they go before the fake does.
    for (const auto& view : _views)
      if (MrecPlacementRect* v = view.Get()) Engine::DestroyImmediate(&v->sceneObject());
    Shared::Core::IoC::IoCExtensions::Reset();
    Ads::AdFlag::ResetForTests();
  }

  // Call it before MakeView, so the configuration and services exist when the view is enabled.
  // `fixedDpi` is pasted into the JSON string unescaped, so it must be plain digits or empty.
  void Install(const std::string& fixedDpi = "", bool withService = true) {
    resources.Write("Config/Config.json", R"({"fixed_dpi": {"android": ")" + fixedDpi + R"("}})");
    container = std::make_unique<Shared::Core::IoC::Container>();
    installer = std::make_unique<Shared::Core::IoC::ProjectInstaller>();
    if (withService) container->BindInstance<RecordingMrec, Ads::IMrecAd>(mrec, "Test.RecordingMrec");
    installer->InstallBindings(*container, Shared::Core::IoC::BindingTable{});
  }

  // An enabled view centred at (540, 1200) of an overlay screen.
  MrecPlacementRect* MakeView(bool automation = true) {
    auto* rect = Engine::RectTransform::Create("mrec");
    // Inactive until the name and mode are set, because enabling reads both and may register at
    // once.
    rect->sceneObject().SetActive(false);
    rect->SetPosition({540, 1200, 0});
    rect->sceneObject().AddComponent<Engine::Image>();
    auto* view = rect->sceneObject().AddComponent<MrecPlacementRect>();
    view->placementName = "home_mrec";
    view->automationMode = automation;
    rect->sceneObject().SetActive(true);
    _views.emplace_back(view);
    return view;
  }

  TestSupport::TempResources resources;
  std::unique_ptr<Shared::Core::IoC::Container> container;
  std::unique_ptr<Shared::Core::IoC::ProjectInstaller> installer;
  std::shared_ptr<RecordingMrec> mrec = std::make_shared<RecordingMrec>();

 private:
  std::vector<Engine::Ref<MrecPlacementRect>> _views;
};

TEST_F(MrecPlacementRectTest, EnabledBeforeTheServiceIsReadyItShowsInTheFirstFrameAfterTheFlag) {
  Install();
  MrecPlacementRect* view = MakeView();
  auto& rect = Engine::RectTransform::Of(view->sceneObject());
  EXPECT_EQ(rect.rect().width, 620.0f) << "310 dp at density 2";
  EXPECT_EQ(rect.rect().height, 520.0f);
  // Three frames with the flag down show that the view keeps waiting; its size did not depend on
  // the service.
  Step(3);
  EXPECT_EQ(view->sceneObject().GetComponent<Engine::Image>(), nullptr) << "the layout marker is gone";
  EXPECT_TRUE(mrec->calls.empty());
  Ads::AdFlag::SetIsMrecInitialized(true);
  // A single frame is enough for the waiting routine to notice the flag, and registering must come
  // before showing.
  Step();
  EXPECT_EQ(mrec->calls, (Strings{"Register home_mrec", "Show home_mrec"}));

  view->sceneObject().SetActive(false);
  EXPECT_EQ(mrec->calls.back(), "Hide home_mrec");
  view->sceneObject().SetActive(true);
  EXPECT_EQ(mrec->calls,
            (Strings{"Register home_mrec", "Show home_mrec", "Hide home_mrec", "Register home_mrec", "Show home_mrec"}))
      << "enabling again registers and shows again at once once the flag stands";
}

struct DpiCase {
  float screenDpi;
  const char* fixedDpi;
  float factor;
};

TEST_F(MrecPlacementRectTest, ThePositionScalesByScreenOverFixedDpiOnlyWhenTheFixedOneIsSetAndLower) {
  // 480 / 320 gives 1.5. A fixed value of 0 is ignored, equal values leave the position alone, and
  // 240 over 320 would shrink it to 0.75, which the rule does not allow.
  const DpiCase cases[] = {
      {480, "320", 1.5f}, {480, "0", 1.0f}, {480, "", 1.0f}, {320, "320", 1.0f}, {240, "320", 1.0f}};
  // With the flag up beforehand, each view registers as it is enabled and no frame is needed
  // before reading the position.
  Ads::AdFlag::SetIsMrecInitialized(true);
  for (const DpiCase& c : cases) {
    SCOPED_TRACE(std::string("fixed dpi ") + c.fixedDpi);
    // The published container is dropped before Install replaces, and so destroys, the one from
    // the previous round.
    Shared::Core::IoC::IoCExtensions::Reset();
    mrec->positions.clear();
    Install(c.fixedDpi);
    Engine::Screen::state().dpi = c.screenDpi;
    MrecPlacementRect* view = MakeView();
    // Computed by the same helper for the 300 x 250 ad, so only the dpi factor is under test.
    const Engine::Vector2 unscaled =
        SharedUtilities::GetDpPosition(Engine::RectTransform::Of(view->sceneObject()), nullptr, 300, 250);
    ASSERT_EQ(mrec->positions.size(), 1u);
    EXPECT_FLOAT_EQ(mrec->positions[0].x, unscaled.x * c.factor);
    EXPECT_FLOAT_EQ(mrec->positions[0].y, unscaled.y * c.factor);
    // The view goes before the next round installs a new container; TearDown later finds its
    // reference null and skips it.
    Engine::Destroy(&view->sceneObject());
    Step();
  }
}

TEST_F(MrecPlacementRectTest, WithoutAnMrecServiceItSizesItselfAndRegistersNothing) {
  Install("", /*withService=*/false);
  Ads::AdFlag::SetIsMrecInitialized(true);
  MrecPlacementRect* view = MakeView();
  Step(3);
  // With no service bound, the manual calls and the disabling must pass quietly, without an error
  // in the log.
  view->ShowAdByManual();
  view->HideAdByManual();
  view->sceneObject().SetActive(false);
  EXPECT_EQ(Engine::RectTransform::Of(view->sceneObject()).rect().width, 620.0f);
  EXPECT_TRUE(mrec->calls.empty());
  EXPECT_EQ(log().Count(Engine::LogType::Error) + log().Count(Engine::LogType::Exception), 0u);
}

TEST_F(MrecPlacementRectTest, WithoutAutomationOnlyTheManualCallsActAndDisablingStopsAPendingWait) {
  Install();
  MrecPlacementRect* manual = MakeView(/*automation=*/false);
  Step(2);
  // The flag is still down, so this call only starts a wait.
  manual->ShowAdByManual();
  manual->SetEnabled(false);  // the routine would otherwise outlive the hide
  Ads::AdFlag::SetIsMrecInitialized(true);
  Step(2);
  // Disabling hides even though nothing was shown. A wait that had survived would have added
  // Register and Show during the two frames.
  EXPECT_EQ(mrec->calls, Strings{"Hide home_mrec"});
  manual->SetEnabled(true);
  // Enabling again showed nothing by itself, so the Register and Show that follow come from this
  // call.
  manual->ShowAdByManual();
  manual->HideAdByManual();
  EXPECT_EQ(mrec->calls, (Strings{"Hide home_mrec", "Register home_mrec", "Show home_mrec", "Hide home_mrec"}));
}

}  // namespace
