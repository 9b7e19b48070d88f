// The age gate over a project container: the service with the two stored records as shipped, a
// remote switch the test sets, the six partner receivers, the framework's template loader and a
// UI scene on a 1080 x 1920 screen, with the gate's templates registered. The engine clock stands
// in June 2026.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Prefs.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/UI/UI.h"
#include "Shared/Core/Handler/Routine/Initializable/InitializableRegistry.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Core/Repository/DefaultRepository.h"
#include "Shared/Core/Repository/Template/FeatureTemplateRepository.h"
#include "Shared/Core/View/UIScene.h"
#include "Shared/Repository/ParentControl/ParentControlRepository.h"
#include "Shared/Repository/ParentControl/ParentControlStepRepository.h"
#include "Shared/Service/ParentControl/ParentControlService.h"
#include "Shared/Service/ParentControl/Partners/BidMachineSyncHandler.h"
#include "Shared/Service/ParentControl/Partners/FyberInneractiveAdSyncHandler.h"
#include "Shared/Service/ParentControl/Partners/HyBidSyncHandler.h"
#include "Shared/Service/ParentControl/Partners/InMobiSyncHandler.h"
#include "Shared/Service/ParentControl/Partners/MobileFuseSyncHandler.h"
#include "Shared/Service/ParentControl/Partners/SmaatoSyncHandler.h"
#include "Shared/View/ParentControl/ParentControlDialog.h"
#include "Shared/View/ParentControl/ParentControlTemplates.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

namespace ParentControlTesting {

using namespace Shared::Entity::ParentControl;
using Shared::Core::Repository::IJsonRepository;
using Shared::Core::Repository::RemoteConfig::IRemoteConfigRepository;
using Shared::Service::ParentControl::IParentControlService;
using Shared::Service::ParentControl::IParentControlSyncHandler;
using Shared::Service::ParentControl::ParentControlService;
using Shared::View::ParentControl::ParentControlDialog;
using Shared::View::ParentControl::YearItem;
// The fixture's Step() runs frames.
using GateStep = Shared::Entity::ParentControl::Step;

// The remote switch; null reads as no value at all.
class Switch final : public IRemoteConfigRepository<ParentControlConfig> {
 public:
  static constexpr std::string_view kFullName = "Test.ParentControlSwitch";
  // Starts as a default config, not as null, so a test that never touches the switch still has a
  // value to read.
  std::shared_ptr<const ParentControlConfig> value = std::make_shared<const ParentControlConfig>();
  // Puts a new object in place of the old one, so a config handed out earlier by Get keeps the
  // value it had.
  void Set(bool unlocked) { value = std::make_shared<const ParentControlConfig>(ParentControlConfig{unlocked}); }
  std::string Name() const override { return "parent_control_config"; }
  std::shared_ptr<const ParentControlConfig> Get() override { return value; }
};

class ParentControlTest : public TestSupport::EngineTest {
 protected:
  // Prepares everything but does not start the gate: a test first sets the switch and the stored
  // step, then calls Open() or Initialize(). Process-wide state is cleared first, then come
  // screen, clock and templates, then the bindings, and the scene last.
  void SetUp() override {
    using namespace std::chrono;
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
    Engine::Screen::state().width = 1080;
    Engine::Screen::state().height = 1920;
    // Noon on 1 June 2026. Expected values in the tests hang on this year: a birth year of 2000
    // gives age 26, and the last year offered is 2025.
    Engine::Clock::UseSimulated(sys_days{2026y / June / 1} + 12h);
    Shared::View::ParentControl::ParentControlTemplates::Register();

    namespace Repos = Shared::Repository::ParentControl;
    namespace Partners = Shared::Service::ParentControl::Partners;
    using Shared::Core::IoC::MakeBinding;
    using Shared::Core::Repository::Template::ITemplateRepository;
    using Shared::Core::Repository::Template::SharedFeatureTemplateRepository;
    container.Add(MakeBinding<Repos::ParentControlRepository, IJsonRepository<ParentControlEntity>>(
        std::string(Repos::ParentControlRepository::kFullName), false));
    container.Add(MakeBinding<Repos::ParentControlStepRepository, IJsonRepository<ParentControlStepEntity>>(
        std::string(Repos::ParentControlStepRepository::kFullName), false));
    // The container shares this object with the fixture, so a later Set() reaches the service
    // without binding anything again.
    container.BindInstance<Switch, IRemoteConfigRepository<ParentControlConfig>>(remoteSwitch, "Test.Switch");
    container.BindInstance<SharedFeatureTemplateRepository, ITemplateRepository>(
        std::make_shared<SharedFeatureTemplateRepository>(), "Test.Templates");
    container.Add(
        MakeBinding<ParentControlService, IParentControlService>(std::string(ParentControlService::kFullName), false));
    // The order matters: the sync test expects the partner calls in exactly this sequence.
    Partner<Partners::BidMachineSyncHandler>();
    Partner<Partners::FyberInneractiveAdSyncHandler>();
    Partner<Partners::HyBidSyncHandler>();
    Partner<Partners::InMobiSyncHandler>();
    Partner<Partners::MobileFuseSyncHandler>();
    Partner<Partners::SmaatoSyncHandler>();
    // Makes this container the one found through the static IoCExtensions. TearDown has to undo
    // it, because the container is a member and dies with the fixture.
    Shared::Core::IoC::IoCExtensions::SetInstance(&container);
    container.FinishInstall();
    MakeScene();
  }
  // Runs before the members are destroyed, so the static access to the container is gone before
  // the container itself.
  void TearDown() override {
    Shared::Core::IoC::IoCExtensions::Reset();
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
  }

  // Binds one more handler to the shared interface; the bindings add up instead of replacing each
  // other. To be called before FinishInstall, as SetUp does.
  template <class Impl>
  void Partner() {
    container.Add(Shared::Core::IoC::MakeBinding<Impl, IParentControlSyncHandler>(std::string(Impl::kFullName), false));
  }

  // A canvas with the dialog sector and the scene host on it.
  void MakeScene() {
    auto* canvas = Engine::RectTransform::Create("UI");
    canvas->sceneObject().AddComponent<Engine::Canvas>();
    auto* dialogs = Engine::RectTransform::Create("Dialog Sector", canvas);
    // Anchors in opposite corners with no size delta stretch the sector over the whole canvas,
    // whatever the screen size.
    dialogs->SetAnchorMin({0, 0});
    dialogs->SetAnchorMax({1, 1});
    dialogs->SetSizeDelta({0, 0});
    scene = canvas->sceneObject().AddComponent<Shared::Core::View::UIScene>();
    scene->dialogParent = dialogs;
  }

  // Resolves the concrete class, so tests reach members beyond the interface. It is the
  // container's own instance, the same on each call within a test that relies on its saved state.
  ParentControlService& service() { return *container.Resolve<ParentControlService>(); }
  // Null when no dialog is open or when the current one is of another kind. TapYear, TapGender and
  // OkEnabled use the result unchecked, so the gate's dialog must be open before they are called;
  // Page() does check it.
  ParentControlDialog* dialog() const { return dynamic_cast<ParentControlDialog*>(scene->CurrentDialog()); }

  // Starts the gate and lets the dialog's show animation end.
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<>> Open() {
    auto op = service().Initialize();
    Step(40);
    return op;
  }

  // A finger's tap on the centre of the element, and the frames it takes.
  void Tap(const Engine::Component& element) {
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre: (100, 200) and
    // (300, 260) give a tap at (200, 230).
    auto c = Engine::RectTransform::Of(element.sceneObject()).GetWorldCorners();
    Engine::Input::Script().Tap({(c[0].x + c[2].x) / 2.0f, (c[0].y + c[2].y) / 2.0f});
    Step(2);
  }
  // Scrolls the year into view (as a finger's fling would) and taps it.
  void TapYear(int year) {
    Engine::Scroller& list = *dialog()->userInfoGroup.yearScroller.Get();
    // The list holds consecutive years, so the distance from the first year is the row: with 1900
    // first, the year 2000 is row 100.
    const int index = year - ParentControlService::kFirstYear;
    // The scroller has cell views only for rows it currently shows, so a row out of view has no
    // cell until the list jumps to it. A row that already has one is tapped without moving the
    // list.
    if (!list.GetCellViewAtDataIndex(index)) list.JumpToDataIndex(index);
    Engine::ScrollerCellView* cell = list.GetCellViewAtDataIndex(index);
    // A failed ASSERT leaves only this helper, not the calling test, which runs on without the
    // tap.
    ASSERT_NE(cell, nullptr) << year;
    Tap(*cell);
  }
  // The gender number is the index of its toggle. A value outside the toggles throws from at(),
  // and so does -1, which turns into a huge index.
  void TapGender(int gender) { Tap(*dialog()->userInfoGroup.genderToggles.at(static_cast<std::size_t>(gender)).Get()); }

  bool OkEnabled() const { return dialog()->userInfoGroup.okButton->interactable(); }
  // Which page shows: "user", "policy", "parent" or "" for none.
  std::string Page() const {
    // The first active page wins, in the order user, policy, parent. Active in the hierarchy
    // counts the parents too, so a page inside a hidden dialog is not reported.
    ParentControlDialog* d = dialog();
    if (!d) return "";
    if (d->userInfoGroup.rootObject->activeInHierarchy()) return "user";
    if (d->policyGroup.rootObject->activeInHierarchy()) return "policy";
    if (d->parentGroup.rootObject->activeInHierarchy()) return "parent";
    return "";
  }

  // Declared first and so destroyed last: the container and the services in it are gone before the
  // temporary data folder is.
  TestSupport::TempDataDir data;
  Shared::Core::IoC::Container container;
  std::shared_ptr<Switch> remoteSwitch = std::make_shared<Switch>();
  // Not owned by the fixture. After a test has destroyed the scene's object, this pointer is stale
  // and dialog() and Page() must not be called.
  Shared::Core::View::UIScene* scene = nullptr;
};

}  // namespace ParentControlTesting
