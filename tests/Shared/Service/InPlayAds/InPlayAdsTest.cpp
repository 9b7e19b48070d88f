/*
 * Checks which ad is shown for a placement name, using ad objects built from templates registered
 * here. Install writes the remote record that lists ad class names per placement; a mediator loads
 * those classes over a few frames and moves through them, while a second-generation placement
 * chooses among ads it already holds. InPlayAdRegistry is the static link between mediators,
 * placements and the chosen provider, so the fixture clears it before and after a test. Templates
 * and the record have to be in place before a mediator's first frames, which is why tests install,
 * create, step and only then mediate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../Tracking/TrackingFixture.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Shared/Repository/InPlayAds/InPlayAdsConfigRepository.h"
#include "Shared/Service/InPlayAds/AdvertyInPlayAd.h"
#include "Shared/Service/InPlayAds/GadsmeInPlayAd.h"
#include "Shared/Service/InPlayAds/InPlayAdRegistry.h"
#include "Shared/Service/InPlayAds/UIInPlayAdMediator.h"
#include "Shared/Service/InPlayAds/UIInPlayAdPlacement.h"
#include "Shared/Service/InPlayAds/UIInPlayAdPlacementV2.h"

namespace {

using namespace Shared::Service::InPlayAds;
using Strings = std::vector<std::string>;

constexpr const char* kA = "GadsmeCanvasBannerSquare320x320";
constexpr const char* kB = "GadsmeCanvasBillboard970x250";
constexpr const char* kC = "GadsmeCanvasLeaderboard728x90";
constexpr const char* kAdverty = "AdvertyInMenuUnitBox";

// Reports itself initialized from the start, so mediators and placements can begin without
// waiting; Initialize has no operation to hand out.
class FakeInPlayService final : public IInPlayAdService {
 public:
  static constexpr std::string_view kFullName = "Test.FakeInPlayService";
  bool IsInitialized() const override { return true; }
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<>> Initialize() override { return nullptr; }
  bool ValidateByValidators(const std::string&) override { return allowed; }
  void RemoveAds() override {}
  bool allowed = true;
};

Engine::RectTransform* MakeRect(const std::string& name, float x, float y, float width, float height) {
  Engine::RectTransform* r = Engine::RectTransform::Create(name);
  r->SetSizeDelta({width, height});
  r->SetAnchoredPosition({x, y});
  return r;
}

template <class Ad>
void RegisterAdTemplate(const std::string& folder) {
  // The path is the folder plus the class name without its namespace, for example
  // Shared/Gadsme/GadsmeCanvasBannerSquare320x320, so a name in the remote record leads to its
  // template.
  Engine::Templates::Register(folder + std::string(Engine::ShortTypeName(Ad::kFullName)), [] {
    auto* rect = MakeRect("ad", 0, 0, 300, 250);
    rect->sceneObject().AddComponent<Ad>();
    return &rect->sceneObject();
  });
}

class InPlayFixture : public TrackingTest::TrackingFixture {
 protected:
  void SetUp() override {
    TrackingFixture::SetUp();
    // The registry is static and outlives a test; a provider chosen earlier would otherwise filter
    // this test's ads.
    InPlayAdRegistry::Clear();
    RegisterAdTemplate<GadsmeCanvasBannerSquare320x320>("Shared/Gadsme/");
    RegisterAdTemplate<GadsmeCanvasBillboard970x250>("Shared/Gadsme/");
    RegisterAdTemplate<GadsmeCanvasLeaderboard728x90>("Shared/Gadsme/");
    RegisterAdTemplate<AdvertyInMenuUnitBox>("Shared/Adverty/");
  }
  void TearDown() override {
    // One test registers the 16x9 video itself and rotation cases remove some paths early, so the
    // list covers what may be registered, not what is.
    for (const char* path :
         {"Shared/Gadsme/GadsmeCanvasBannerSquare320x320", "Shared/Gadsme/GadsmeCanvasBillboard970x250",
          "Shared/Gadsme/GadsmeCanvasLeaderboard728x90", "Shared/Adverty/AdvertyInMenuUnitBox",
          "Shared/Gadsme/GadsmeCanvasVideo16x9"})
      Engine::Templates::Unregister(path);
    InPlayAdRegistry::Clear();
    TrackingFixture::TearDown();
  }

  // The remote record: unlocked, with these names per placement.
  void Install(const std::string& placementsJson, bool withService = true) {
    std::string escaped;
    // The record is JSON held inside a JSON string, so inner quotes need a backslash: the list
    // ["X"] is written as [\"X\"]. Backslashes themselves are not escaped, so the argument must
    // contain none.
    for (char ch : placementsJson) escaped += ch == '"' ? std::string("\\\"") : std::string(1, ch);
    resources.Write("Repository/RemoteConfigConfigurations.json",
                    R"({"Shared.Repository.InPlayAds.InPlayAdsConfigRepository": )"
                    R"({"name": "inplay_ads_config", "default_value": "{\"unlocked\":true,\"placements\":)" +
                        escaped + R"(}"}})");
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
    using namespace Shared::Core::IoC;
    if (withService) container->BindInstance<FakeInPlayService, IInPlayAdService>(service, "Test.FakeInPlayService");
    BindingTable t;
    t.Row<Shared::Repository::InPlayAds::InPlayAdsConfigRepository>(82, {RepositoryAttribute()});
    TrackingFixture::Install(std::move(t));
  }

  // The name is set after the component is added but before a frame is stepped. Loading happens in
  // the frames that follow, so callers step before they mediate.
  UIInPlayAdMediator* MakeMediator(const std::string& name) {
    auto* mediator = MakeRect("mediator " + name, 0, 0, 10, 10)->sceneObject().AddComponent<UIInPlayAdMediator>();
    mediator->placementName = name;
    return mediator;
  }
  // An enabled V1 placement; registered two frames later unless something overlaps it.
  UIInPlayAdPlacement* MakePlacement(const std::string& name, std::vector<Engine::RectTransform*> checks = {}) {
    auto* rect = MakeRect("placement " + name, 0, 0, 100, 100);
    // Inactive while it is filled in, so that enabling it finds the name and the overlap checks
    // already set.
    rect->sceneObject().SetActive(false);
    auto* placement = rect->sceneObject().AddComponent<UIInPlayAdPlacement>();
    placement->placementName = name;
    placement->overlapChecks = std::move(checks);
    rect->sceneObject().SetActive(true);
    return placement;
  }
  static std::string Current(const UIInPlayAdMediator& m) {
    return m.CurrentAd() ? m.CurrentAd()->ClassName() : std::string("-");
  }

  std::shared_ptr<FakeInPlayService> service = std::make_shared<FakeInPlayService>();
};

// ---- mediation ----

struct RotationCase {
  const char* name;
  Strings loaded;    // of [A, B, C]
  Strings currents;  // after each mediation; "-" for none
};

void PrintTo(const RotationCase& c, std::ostream* os) { *os << c.name; }

class RotationTest : public InPlayFixture, public ::testing::WithParamInterface<RotationCase> {};

// No ad is marked ready here, so each call to Mediation moves on. With A and C loaded, the search
// after A passes over B to C, and after C it wraps round to A.
TEST_P(RotationTest, EachMediationMovesOnPastTheCurrentAdWrappingAroundAndSkippingWhatIsNotLoaded) {
  const RotationCase& c = GetParam();
  // Removing the template is what makes a name fail to load; the name itself stays in the
  // installed list.
  for (const char* name : {kA, kB, kC})
    if (std::find(c.loaded.begin(), c.loaded.end(), name) == c.loaded.end())
      Engine::Templates::Unregister(std::string("Shared/Gadsme/") + name);
  Install(std::string(R"({"home": [")") + kA + R"(", ")" + kB + R"(", ")" + kC + R"("]})");
  UIInPlayAdMediator* mediator = MakeMediator("home");
  Step(5);
  for (const char* name : {kA, kB, kC}) {
    const bool loaded = std::find(c.loaded.begin(), c.loaded.end(), name) != c.loaded.end();
    EXPECT_EQ(mediator->LoadedAd(name) != nullptr, loaded) << name;
    EXPECT_EQ(mediator->HasEntry(name), loaded) << "a name without a template leaves no entry";
  }
  Strings currents;
  for (std::size_t i = 0; i < c.currents.size(); ++i) {
    mediator->Mediation();
    currents.push_back(Current(*mediator));
  }
  EXPECT_EQ(currents, c.currents);
}

INSTANTIATE_TEST_SUITE_P(PriorityLists, RotationTest,
                         ::testing::Values(RotationCase{"AllLoaded", {kA, kB, kC}, {kA, kB, kC, kA}},
                                           // With B current and neither neighbour loaded there is none, and the next
                                           // pass searches from the start again, B included.
                                           RotationCase{"OnlyTheMiddleLoaded", {kB}, {kB, "-", kB}},
                                           RotationCase{"FirstAndLast", {kA, kC}, {kA, kC, kA}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InPlayFixture, AReadyCurrentAdIsNeverReplacedAndMovesIntoItsPlacement) {
  Install(std::string(R"({"home": [")") + kA + R"(", ")" + kB + R"("]})");
  UIInPlayAdMediator* mediator = MakeMediator("home");
  UIInPlayAdPlacement* placement = MakePlacement("home");
  Step(5);
  mediator->Mediation();
  ASSERT_EQ(Current(*mediator), kA);
  AbstractInPlayAd* a = mediator->CurrentAd();
  a->SetIsReady(true);
  // B is loaded as well, so a rotation would have moved to it with the first of these calls;
  // readiness alone holds A in place.
  mediator->Mediation();
  mediator->Mediation();
  EXPECT_EQ(mediator->CurrentAd(), a);
  Step();
  EXPECT_EQ(a->transform().parent(), &placement->transform()) << "a UI ad is parented into the placement";
  EXPECT_EQ(a->ForPlacementName(), "home");
  EXPECT_TRUE(a->sceneObject().activeSelf());
}

TEST_F(InPlayFixture, TheProviderIsSetOnceAndRemovesTheOtherProvidersAds) {
  Install(std::string(R"({"home": [")") + kAdverty + R"(", ")" + kA + R"("]})");
  UIInPlayAdMediator* mediator = MakeMediator("home");
  Step(5);
  mediator->Mediation();
  ASSERT_EQ(Current(*mediator), kAdverty);
  // A Ref reads null once its object is destroyed, whereas a raw pointer would dangle after the
  // provider change.
  Engine::Ref<AbstractInPlayAd> adverty(mediator->CurrentAd());

  InPlayAdRegistry::RegisterPotentialProvider(InPlayAdProvider::Gadsme);
  EXPECT_EQ(mediator->CurrentAd(), nullptr);
  EXPECT_FALSE(mediator->HasEntry(kAdverty));
  Step();
  EXPECT_EQ(adverty.Get(), nullptr) << "the removed provider's objects are destroyed";
  mediator->Mediation();
  EXPECT_EQ(Current(*mediator), kA);
  EXPECT_EQ(mediator->PriorityList(), Strings{kA}) << "filtered to the provider";

  InPlayAdRegistry::RegisterPotentialProvider(InPlayAdProvider::Adverty);
  EXPECT_EQ(InPlayAdRegistry::Provider(), InPlayAdProvider::Gadsme);
  EXPECT_EQ(Current(*mediator), kA) << "the second call notifies nobody";
}

TEST_F(InPlayFixture, AListOfOnlyTheOtherProvidersNamesLosesItsCurrentAdAtTheNextMediation) {
  Install(std::string(R"({"home": [")") + kA + R"("]})");
  UIInPlayAdMediator* mediator = MakeMediator("home");
  Step(5);
  mediator->Mediation();
  ASSERT_EQ(Current(*mediator), kA);
  // Set while the mediator is out of the registry, so that only its next mediation sees it.
  InPlayAdRegistry::Clear();
  // The list holds a Gadsme name alone, so filtering it for Adverty leaves nothing, and the ad
  // that was current goes with it.
  InPlayAdRegistry::RegisterPotentialProvider(InPlayAdProvider::Adverty);
  mediator->Mediation();
  EXPECT_EQ(mediator->CurrentAd(), nullptr);
  EXPECT_TRUE(mediator->PriorityList().empty());
}

TEST_F(InPlayFixture, NamesWithoutAProviderATemplateOrAnAdObjectLoadNothingAndLeaveNoEntry) {
  Engine::Templates::Register("Shared/Gadsme/GadsmeCanvasVideo16x9",
                              [] { return &MakeRect("plain", 0, 0, 1, 1)->sceneObject(); });
  // Three different failures: the first name belongs to no provider, the second has no template,
  // and the third has a template whose object carries no ad component.
  Install(R"({"home": ["Unknown", "GadsmeCanvasVideo4x3", "GadsmeCanvasVideo16x9"]})");
  UIInPlayAdMediator* mediator = MakeMediator("home");
  Step(5);
  for (const char* name : {"Unknown", "GadsmeCanvasVideo4x3", "GadsmeCanvasVideo16x9"})
    EXPECT_FALSE(mediator->HasEntry(name)) << name;
  EXPECT_EQ(Engine::Scene::Find("GadsmeCanvasVideo16x9"), nullptr) << "the copy without an ad is destroyed";
  mediator->Mediation();
  EXPECT_EQ(mediator->CurrentAd(), nullptr);
}

TEST_F(InPlayFixture, WithoutAServiceTheMediatorStaysIdle) {
  Install(std::string(R"({"home": [")") + kA + R"("]})", /*withService=*/false);
  UIInPlayAdMediator* mediator = MakeMediator("home");
  Step(5);
  EXPECT_TRUE(mediator->PriorityList().empty());
  EXPECT_FALSE(mediator->HasEntry(kA));
}

// ---- first-generation placements ----

TEST_F(InPlayFixture, TwoPlacementsOfOneNameTheFirstKeepsItAndEitherGoingRemovesIt) {
  Install(std::string(R"({"home": [")") + kA + R"("]})");
  UIInPlayAdMediator* mediator = MakeMediator("home");
  UIInPlayAdPlacement* first = MakePlacement("home");
  // Registration comes two frames after enabling, so this frame between the two placements makes
  // the first one register ahead of the second.
  Step();
  UIInPlayAdPlacement* second = MakePlacement("home");
  Step(5);
  EXPECT_EQ(InPlayAdRegistry::V1Placements().at("home"), first);
  mediator->Mediation();
  ASSERT_NE(mediator->CurrentAd(), nullptr);
  // The second placement never held the entry, yet switching it off removes it: removal goes by
  // name, not by which placement is stored.
  second->sceneObject().SetActive(false);
  EXPECT_TRUE(InPlayAdRegistry::V1Placements().empty()) << "the entry goes all the same";
  EXPECT_EQ(mediator->CurrentAd(), nullptr) << "the mediator of the name was told";
}

// The offsets are between two equal squares: at x = 100 the edges meet without common area, while
// at x = 99 and y = 50 they share a strip 1 wide and 50 high.
struct OverlapCase {
  const char* name;
  float x, y;  // of a 100 x 100 check next to the placement's 100 x 100 at the origin
  bool active;
  bool registered;
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

class PlacementOverlapTest : public InPlayFixture, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(PlacementOverlapTest, OnlyAStrictOverlapWithAnActiveRectangleKeepsThePlacementOut) {
  const OverlapCase& c = GetParam();
  Install("{}");
  Engine::RectTransform* check = MakeRect("check", c.x, c.y, 100, 100);
  check->sceneObject().SetActive(c.active);
  UIInPlayAdPlacement* placement = MakePlacement("home", {check});
  // The result is an optional, which keeps "not tested yet" apart from "no overlap"; one frame is
  // too early for a value, three are enough.
  Step();
  EXPECT_FALSE(placement->IsOverLapOtherUis().has_value()) << "not tested before its second frame";
  Step(2);
  ASSERT_TRUE(placement->IsOverLapOtherUis().has_value());
  EXPECT_EQ(*placement->IsOverLapOtherUis(), !c.registered);
  EXPECT_EQ(InPlayAdRegistry::V1Placements().contains("home"), c.registered);
}

INSTANTIATE_TEST_SUITE_P(Rectangles, PlacementOverlapTest,
                         ::testing::Values(OverlapCase{"SharedEdge", 100, 0, true, true},
                                           OverlapCase{"SharedCorner", 100, 100, true, true},
                                           OverlapCase{"Crossing", 99, 50, true, false},
                                           OverlapCase{"CrossingButInactive", 99, 50, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- second-generation placements ----

class PlacementV2Test : public InPlayFixture {
 protected:
  // A placement holding ads of the given classes (by template), children of its object.
  UIInPlayAdPlacementV2* MakeV2(const std::vector<const char*>& classes) {
    auto* rect = MakeRect("v2", 0, 0, 100, 100);
    // Kept inactive until the ads are attached and listed, so that the placement does not start
    // with a partial list.
    rect->sceneObject().SetActive(false);
    auto* placement = rect->sceneObject().AddComponent<UIInPlayAdPlacementV2>();
    placement->placementName = "v2";
    for (const char* name : classes) {
      // The prefix of the class name selects the template folder. Each name gets its own instance,
      // so repeating a class yields separate ads.
      Engine::SceneObject* ad = Engine::Instantiate(Engine::Templates::Load(
          std::string(std::string_view(name).starts_with("Adverty") ? "Shared/Adverty/" : "Shared/Gadsme/") + name));
      ad->transform().SetParent(&rect->sceneObject().transform(), false);
      // The order of the given classes becomes the order of the ads, which decides between two
      // ready ads of the same class.
      placement->ads.push_back(ad->GetComponent<AbstractInPlayAd>());
    }
    rect->sceneObject().SetActive(true);
    return placement;
  }
};

TEST_F(PlacementV2Test, ItsTimersRunOnUnscaledTimeAndItShowsTheBestReadyAd) {
  Install(std::string(R"({"v2": [")") + kB + R"(", ")" + kA + R"("]})");
  // The remote list prefers B although A comes first among the ads, and B is present twice, so
  // both rules of choice are tested: list order first, then position.
  UIInPlayAdPlacementV2* placement = MakeV2({kA, kB, kB});
  // At a scale of 0 scaled time stands still, so the timed mode changes below can only come from
  // unscaled time.
  Engine::Time::SetTimeScale(0.0f);
  const float dt = 0.25f;
  Step(3, dt);
  ASSERT_EQ(placement->Mode(), UIInPlayAdPlacementV2::MODE_MEDIATION);
  for (AbstractInPlayAd* ad : placement->ads) {
    ad->SetIsReady(true);
    // Ads that are not being shown are parked at this offset; showing one puts its local position
    // at zero.
    EXPECT_EQ(ad->transform().localPosition(), placement->hiddenOffset);
  }
  // The limit has to be exceeded: 12 frames of 0.25 s make exactly 3 s, and the 13th makes 3.25 s.
  // The step is exact in binary, so rounding does not shift the boundary.
  Step(12, dt);  // 3 s: not more than 3 yet
  EXPECT_EQ(placement->CurrentAd(), nullptr);
  Step(1, dt);
  EXPECT_EQ(placement->Mode(), UIInPlayAdPlacementV2::MODE_SHOW);
  AbstractInPlayAd* shown = placement->CurrentAd();
  EXPECT_EQ(shown, placement->ads[1]) << "first in the list, and the first of its class name";
  EXPECT_EQ(shown->transform().localPosition(), Engine::Vector3::zero());
  EXPECT_FALSE(shown->IsReady()) << "not ready again until its provider says so";
  // 80 frames make exactly 20 s and the ad stays; the 81st passes the limit and mediation begins
  // again.
  Step(80, dt);  // 20 s
  EXPECT_EQ(placement->Mode(), UIInPlayAdPlacementV2::MODE_SHOW);
  Step(1, dt);
  EXPECT_EQ(placement->Mode(), UIInPlayAdPlacementV2::MODE_MEDIATION);
  // The time scale is global, so it is put back for the tests that follow.
  Engine::Time::SetTimeScale(1.0f);
}

TEST_F(PlacementV2Test, WithoutAServiceItSwitchesItselfOffAndNeverStarts) {
  Install("{}", /*withService=*/false);
  UIInPlayAdPlacementV2* placement = MakeV2({kA});
  Step(5);
  EXPECT_FALSE(placement->sceneObject().activeSelf());
  EXPECT_EQ(placement->Mode(), UIInPlayAdPlacementV2::MODE_NOT_INIT);
  // The placement is listed in the registry although it switched itself off, so being registered
  // does not mean that it has started.
  EXPECT_EQ(InPlayAdRegistry::Placements(), std::vector<UIInPlayAdPlacementV2*>{placement});
}

}  // namespace
