// The game scene as the app builds it, over a small container of stand-ins: the scripted ad
// facade, a store whose purchases the test completes, a recorded game-interrupt context, the
// remove-ads offer, the AI-bot switch, booster rules and a line-up. The screens are stand-in views
// at "UI/" + their names that count their showings; the level rows come from a sheet table the
// test writes, on light maps made of a root with a Map.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Content/GameScene.h"
#include "Content/GameTemplates.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Templates.h"
#include "Scripts/Repository/HalloweenSkin/HalloweenSkin2025Repository.h"
#include "Scripts/Service/AIBot/IAIBotService.h"
#include "Scripts/Service/Boosters/IBoostersService.h"
#include "Scripts/Service/RemoveAdsOffer/IRemoveAdsOfferService.h"
#include "Scripts/View/Controller/Map/Map.h"
#include "Scripts/View/Manager/IVortelLineUp.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Scripts/View/SaveGame/PowerupsSaveData.h"
#include "Scripts/View/SaveGame/SaveManager.h"
#include "Scripts/View/SaveGame/SkinSaveData.h"
#include "Scripts/View/SaveGame/TutorialSaveData.h"
#include "Scripts/View/UI/ILoadingToGameView.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Core/Repository/DefaultRepository.h"
#include "Shared/Repository/Ads/AdsBreakConfigRepository.h"
#include "Shared/Repository/GameEndTracked/GameEndTrackedRepository.h"
#include "Shared/Repository/Iap/IapItemRepository.h"
#include "Shared/Repository/Premium/PremiumEnableRepository.h"
#include "Shared/Repository/Tracking/GameStartCountRepository.h"
#include "Shared/Service/GameInterrupt/IGameInterruptService.h"
#include "Shared/Service/Iap/IIapService.h"
#include "Shared/Service/Tracking/ITrackingService.h"
#include "Shared/Service/Tracking/StaticEventPropertyRegistry.h"
#include "Shared/Service/Tracking/TrackingEvent/GameResourceParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"
#include "Support/ScriptedAds.h"
#include "Support/TempFolders.h"
#include "UtilityFramework/SaveGame/SaveIO.h"
#include "UtilityFramework/UI/ViewFixture.h"

namespace GameFlowTesting {

// Showings of each stand-in view by name, and the parameters of the last one.
struct Shown {
  // Function-local statics are shared by all tests in the process, which is why SetUp clears both
  // maps.
  static std::map<std::string, int>& Count() {
    static std::map<std::string, int> count;
    return count;
  }
  static std::map<std::string, BaseUIView::Params>& Last() {
    static std::map<std::string, BaseUIView::Params> last;
    return last;
  }
  // Looks up with find, so asking about a view that was never shown gives 0 without adding an
  // entry for it.
  static int Of(const std::string& name) {
    auto it = Count().find(name);
    return it == Count().end() ? 0 : it->second;
  }
};

// T is the concrete view itself, passed on to the base so that each view class has its own
// singleton.
template <class T>
class StandInView : public SingtonUIView<T> {
 public:
  void Init(const BaseUIView::Params& params) override {
    // The key is the short class name, such as "BlockMenu", without the namespace in the
    // component's name; tests must ask Shown for that form.
    const std::string name(Engine::TypeName<T>::Short());
    // A missing entry starts at 0, so the first showing makes it 1.
    ++Shown::Count()[name];
    Shown::Last()[name] = params;
  }
};

// Writes each screen class from one name, which serves both as the class and, turned into a
// string, as the end of its component name.
#define GAME_FLOW_VIEW(Name)                   \
  class Name : public StandInView<Name> {      \
    ENGINE_COMPONENT("GameFlowTesting." #Name) \
  };
GAME_FLOW_VIEW(LoadingMenu)
GAME_FLOW_VIEW(HomeMenu)
GAME_FLOW_VIEW(IngameMenu)
GAME_FLOW_VIEW(WinMenu)
GAME_FLOW_VIEW(LoseMenu)
GAME_FLOW_VIEW(BlockMenu)
GAME_FLOW_VIEW(AdsBreakMenu)
GAME_FLOW_VIEW(BlockNoAdsPopup)
GAME_FLOW_VIEW(RemoveAdsPackageOfferPopup)
#undef GAME_FLOW_VIEW

// Fills its bar when the test says so.
class LoadingToGameMenu : public StandInView<LoadingToGameMenu>, public Game::ILoadingToGameView {
  ENGINE_COMPONENT("GameFlowTesting.LoadingToGameMenu")

 public:
  // Only keeps the callback. A second call before Finish replaces the first callback, which then
  // never runs.
  void StartLoading(std::function<void()> callback) override { pending = std::move(callback); }
  void Finish() {
    // The callback is moved out before it runs, so it may itself call StartLoading without its new
    // callback being wiped afterwards. The explicit null is needed because a moved-from
    // std::function has no defined content; it makes a second Finish do nothing.
    auto callback = std::move(pending);
    pending = nullptr;
    if (callback) callback();
  }
  std::function<void()> pending;
};

// Keeps the interrupt context in memory. Each write replaces the whole context and raises the
// counter, so a test can tell a rewrite with equal data from no write at all.
class RecordedInterrupt final : public Shared::Service::GameInterrupt::IGameInterruptService {
 public:
  bool IsInitialized() const override { return true; }
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<>> Initialize() override {
    // Already completed when returned, so nobody waiting on it depends on a later frame.
    auto done = std::make_shared<Shared::Core::Async::SharedAsyncOperation<>>();
    done->Success();
    return done;
  }
  void PrepareGameInterrupt(const Engine::JsonValue& data) override {
    context = data;
    ++writes;
  }
  void TrackGameInterrupt() override {}
  Engine::JsonValue GetGameInterruptedData() override { return context; }
  void UpdateSessionId(std::int64_t) override {}
  void UpdateWith(Shared::Service::Tracking::TrackingEvent::GameStartParams&,
                  const std::vector<std::string>&) override {}

  // An empty object rather than a JSON null, so reading the context before the first write still
  // gives an object.
  Engine::JsonValue context = Engine::JsonValue::object();
  int writes = 0;
};

// Leaves each purchase open until the test calls Success or Fail on the pending operation, which
// lets it look at the game while a purchase is under way.
class TestStore final : public Shared::Service::Iap::IIapService {
 public:
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<>> Purchase(std::string_view productId) override {
    // Copies the id into a string, because a string_view may not outlive the caller's text.
    purchases.emplace_back(productId);
    pending = std::make_shared<Shared::Core::Async::SharedAsyncOperation<>>();
    return pending;
  }
  std::optional<Shared::Entity::Iap::SharedProductMetadata> GetProduct(std::string_view) override {
    return std::nullopt;
  }
  bool IsNonConsumablePackageOwned(std::string_view) override { return false; }
  void RedirectingToSubscriptionManagementScreen(std::string_view) override {}

  std::vector<std::string> purchases;
  // Null until the first purchase, then shared with the caller. A later purchase replaces it, and
  // the earlier operation can no longer be completed from here.
  std::shared_ptr<Shared::Core::Async::SharedAsyncOperation<>> pending;
};

class TestOffer final : public Service::RemoveAdsOffer::IRemoveAdsOfferService {
 public:
  bool Validate(const std::string& placement) override {
    // Logs the placement even when the answer is false, so a test can check that the offer was
    // consulted.
    asked.push_back(placement);
    return applies;
  }
  bool IsCompleted() override { return completed; }
  // Both flags start false: by default no offer applies, and one that a test turns on stays open
  // until the test sets completed.
  bool applies = false;
  bool completed = false;
  std::vector<std::string> asked;
};

class TestAIBot final : public Service::AIBot::IAIBotService {
 public:
  bool IsValidate() override { return on; }
  // Read at each call, so a test can set it through the fixture's member before or after Build.
  bool on = false;
};

// The levels 3 and 4 are chosen by what they are not: they differ from the booster manager's
// fallback of 9 and 11, so a test can tell which source answered.
class TestBoosterRules final : public Service::Boosters::IBoostersService {
 public:
  bool Validate() override { return true; }
  int GetSizeUpLevelTrigger() override { return 3; }
  int GetExtraTimeLevelTrigger() override { return 4; }
};

class TestLineUp final : public Game::IVortelLineUp {
 public:
  void CleanAndInit(Game::Map* map, bool checkBiggerNow) override {
    // Turns the arguments into text: a map with the bigger check gives "CleanAndInit(map,
    // bigger)", and no map without it gives "CleanAndInit(none)".
    calls.push_back(std::string("CleanAndInit(") + (map ? "map" : "none") + (checkBiggerNow ? ", bigger)" : ")"));
  }
  void CheckUseBoosterBiggerAtBegin() override { calls.push_back("CheckUseBoosterBiggerAtBegin"); }
  bool HasMainVortel() const override { return hasMainVortel; }
  std::vector<std::string> calls;
  bool hasMainVortel = true;
};

// Game resources and screens as the tracking service receives them; a match start is counted
// into the start count, as the tracking pipeline counts it.
class RecordedTracking final : public Shared::Service::Tracking::ITrackingService {
 public:
  struct Resource {
    std::string type, currency, source;
    long long amount;
  };
  void Track(const Shared::Service::Tracking::TrackingScreen& screen) override {
    events.push_back("screen:" + screen.Value());
  }
  void Track(Shared::Service::Tracking::ITrackingEvent& e) override {
    events.emplace_back(e.EventName());
    // The pointer is null until Build sets it, so a match start tracked before that is recorded
    // but not counted.
    if (e.EventName() == "game_start" && startCount) startCount->AddMore(1);
    // The cast gives null for other events, which then leave only their name in the list.
    if (auto* r = dynamic_cast<Shared::Service::Tracking::TrackingEvent::GameResourceParams*>(&e))
      resources.push_back({r->Type().Value(), r->CurrencyName().Value(), r->Source().Value(), r->CurrencyAmount()});
  }
  void SetUserProperty(const std::string&, const Shared::Service::Tracking::TrackingValue&) override {}

  // Screens and events share one list in order of arrival; the "screen:" prefix tells them apart.
  std::vector<std::string> events;
  std::vector<Resource> resources;
  Shared::Repository::Tracking::GameStartCountRepository* startCount = nullptr;
};

// Ten rows in each table, ids "A1".."A10" and "B1".."B10", all on "TestMap", targets 10 x row;
// sheet A's dioramas are "CityDiorama", sheet B's "ParkDiorama".
inline std::string TenRowTables() {
  // Builds one table per sheet under "targetScoreOfGameLevelA" and "targetScoreOfGameLevelB". Row
  // 3 of sheet A, for example, has id "A3", a target of 30 and a time limit of 99.
  Engine::JsonValue config = Engine::JsonValue::object();
  for (const char* sheet : {"A", "B"}) {
    Engine::JsonValue rows = Engine::JsonValue::array();
    for (int i = 1; i <= 10; ++i)
      rows.push_back({{"id", std::string(sheet) + std::to_string(i)},
                      {"scoreTarget", 10 * i},
                      {"timeLimit", 99},
                      {"map", "TestMap"},
                      {"diorama", std::string(sheet) == "A" ? "CityDiorama" : "ParkDiorama"}});
    config[std::string("targetScoreOfGameLevel") + sheet] = {{"_datas", rows}};
  }
  return Engine::Json::Dump(config);
}

// Which stand-ins the container gets.
struct Bound {
  // All are bound by default, so a test names just the ones it drops, as in Build({.store =
  // false}).
  bool ads = true, store = true, interrupt = true, offer = true, aiBot = true, boosterRules = true;
};

// Its helpers and members are public so that tables of cases can drive it.
class GameFlowTest : public TestSupport::ViewTest {
 public:
  // The order matters: the resource root is switched before the base set-up and the templates, so
  // both work on the test's copy. Save data is renewed here and not in Build, so flags a test sets
  // between the two reach the scene.
  void SetUp() override {
    // The shipped resources, with the test's level tables.
    std::filesystem::copy(Engine::Resources::Root(), resources.path(), std::filesystem::copy_options::recursive);
    // Overwrites the table in the temporary copy; the shipped file stays as it is.
    resources.Write("Config/SheetConfigManager.json", TenRowTables());
    // Has to be read before SetRoot, since TearDown restores the root from it.
    previousRoot = Engine::Resources::Root();
    Engine::Resources::SetRoot(resources.path());
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
    ViewTest::SetUp();
    // The counts are static and would otherwise carry over from the previous test.
    Shown::Count().clear();
    Shown::Last().clear();
    // The game's templates first, so that the stand-ins below replace its screens of the same ids.
    Content::GameTemplates::Register();
    RegisterView<LoadingMenu>();
    RegisterView<HomeMenu>();
    RegisterView<IngameMenu>();
    RegisterView<LoadingToGameMenu>();
    RegisterView<WinMenu>({.layer = EUILayer::Popup});
    RegisterView<LoseMenu>({.layer = EUILayer::Popup});
    RegisterView<BlockMenu>({.layer = EUILayer::AlwaysOnTop});
    RegisterView<AdsBreakMenu>({.layer = EUILayer::AlwaysOnTop});
    RegisterView<BlockNoAdsPopup>({.layer = EUILayer::Popup});
    RegisterView<RemoveAdsPackageOfferPopup>({.layer = EUILayer::Popup});
    // The id has to match the "map" value in the level rows, or a match could not load its map.
    Engine::Templates::Register("TestMap", [] {
      Engine::SceneObject* root = Engine::SceneObject::Create("TestMap");
      root->AddComponent<Game::Map>();
      return root;
    });

    // Stock, tutorial flags and the other records are renewed, so what an earlier test saved does
    // not decide the outcome of this one.
    for (auto reset : {&CommonSaveData::NewInstance, &TutorialSaveData::NewInstance, &PowerupsSaveData::NewInstance,
                       &SkinSaveData::NewInstance})
      reset();
    SaveIO::ResetInstance();
    Shared::Service::Tracking::StaticEventPropertyRegistry::Clear();
    // Global code gets a plain pointer to a member here, as it does with the container below, so
    // TearDown has to withdraw both before the fixture is destroyed.
    Shared::Service::Tracking::TrackingUtility::SetTrackingService(&tracking);
    Shared::Core::IoC::IoCExtensions::SetInstance(&container);
  }

  // Drops the scene first, while the container and the tracking service are still in place.
  // Afterwards it renews the same global state as SetUp, so that nothing points into this
  // fixture's members.
  void TearDown() override {
    Content::GameScene::Forget();
    Shared::Core::IoC::IoCExtensions::Reset();
    Shared::Service::Tracking::TrackingUtility::ClearTrackingService(&tracking);
    Shared::Service::Tracking::StaticEventPropertyRegistry::Clear();
    Engine::Templates::Unregister("TestMap");
    ViewTest::TearDown();
    for (auto reset : {&CommonSaveData::NewInstance, &TutorialSaveData::NewInstance, &PowerupsSaveData::NewInstance,
                       &SkinSaveData::NewInstance})
      reset();
    SaveIO::ResetInstance();
    // Goes back to the earlier root before the temporary folder, a member, is destroyed.
    Engine::Resources::SetRoot(previousRoot);
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
  }

  // Binds the stand-ins (each may be left out) and builds the scene; the game manager starts in
  // the next frame.
  void Build(Bound bound = {}) {
    using namespace Shared::Repository;
    if (bound.ads) container.BindInstance<TestSupport::ScriptedAdService, Shared::Service::Ads::IAdService>(ads, "Ads");
    if (bound.store) container.BindInstance<TestStore, Shared::Service::Iap::IIapService>(store, "Store");
    if (bound.interrupt)
      container.BindInstance<RecordedInterrupt, Shared::Service::GameInterrupt::IGameInterruptService>(interrupt,
                                                                                                       "Interrupt");
    if (bound.offer) container.BindInstance<TestOffer, Service::RemoveAdsOffer::IRemoveAdsOfferService>(offer, "Offer");
    if (bound.aiBot) container.BindInstance<TestAIBot, Service::AIBot::IAIBotService>(aiBot, "AIBot");
    if (bound.boosterRules)
      container.BindInstance<TestBoosterRules, Service::Boosters::IBoostersService>(boosterRules, "BoosterRules");
    // These repositories are bound in every case; Bound has no switch for them.
    container.BindInstance(gameEndTracked, "GameEndTracked");
    container.BindInstance(startCount, "StartCount");
    container.BindInstance(premium, "Premium");
    container.BindInstance(adsBreak, "AdsBreak");
    container.BindInstance<Iap::IapItemRepository, Iap::IIapItemRepository>(std::make_shared<Iap::IapItemRepository>(),
                                                                            "IapItems");
    container.BindInstance(std::make_shared<Repository::HalloweenSkin::HalloweenSkin2025Repository>(), "Halloween");
    // A borrowed pointer: the fixture's shared pointer keeps the repository alive.
    tracking.startCount = startCount.get();
    // Created anew after the bindings and before the scene, so the scene meets a save manager made
    // for this test.
    SaveManager::ResetInstance();
    SaveManager::I();
    scene = Content::GameScene::Build();
    // In place of the scene's vortel registry, which Build hands to the level manager.
    Game::LevelManager::SetLineUp([this] { return &lineUp; });
    // Cleared and subscribed after the scene is built, so the journal begins with the state
    // changes of the first frame and leaves out those raised during Build.
    journal.clear();
    gameStates = Game::GameManager::OnGameStateChanged().Scoped(
        [this](Game::EGameState s) { journal.push_back("game:" + Engine::Enum<Game::EGameState>::Name(s)); });
    levelStates = Game::LevelManager::OnLevelStateChanged().Scoped(
        [this](Game::ELevelState s) { journal.push_back("level:" + Engine::Enum<Game::ELevelState>::Name(s)); });
  }

  // The ad-break record's built-in value, as the remote default.
  void AdsBreakUnlock(bool unlock) {
    // Starts from the current file, so its other entries survive; a missing or unparsable file
    // counts as an empty object.
    Engine::JsonValue configs =
        Engine::Json::Parse(Engine::Resources::LoadText("Repository/RemoteConfigConfigurations").value_or("{}"))
            .value_or(Engine::JsonValue::object());
    // The default value is itself JSON text held in a string: for true it reads
    // {"unlock":true,"time_display":2}.
    configs["Shared.Repository.Ads.AdsBreakConfigRepository"]["default_value"] =
        std::string("{\"unlock\":") + (unlock ? "true" : "false") + ",\"time_display\":2}";
    resources.Write("Repository/RemoteConfigConfigurations.json", Engine::Json::Dump(configs));
    // Must follow the write, so that the new default takes effect even after Build, as when a test
    // switches it from case to case.
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
  }

  using ViewTest::Step;
  Game::GameManager* game() { return scene.gameManager.Get(); }
  Game::LevelManager* level() { return scene.levelManager.Get(); }
  LoadingToGameMenu* loadingToGame() { return LoadingToGameMenu::I(); }
  // Until the level is PLAYING, at most `frames` frames.
  void StepUntilPlaying(int frames = 10) {
    // The state is checked before each step, so a level already playing costs no frame. Running
    // out of frames is no failure here; a test that depends on play has to assert it.
    for (int i = 0; i < frames && !level()->IsPlaying(); ++i) Step();
  }
  // A match entered on the very first start's path: no loading-to-game screen.
  void StartFirstMatch() {
    Build();
    // The game manager starts in this frame, so it must come before FirstEnter.
    Step();
    game()->FirstEnter();
    StepUntilPlaying();
  }
  // Sets the amount outright and does not add to what is there.
  void Stock(EPowerUpType type, int amount) { PowerupsSaveData::I()->boosters().Set(type, BoosterData{amount}); }

  // The writable copy that serves as resource root during the test.
  TestSupport::TempFolder resources;
  std::filesystem::path previousRoot;
  TestSupport::TempDataDir data;
  Shared::Core::IoC::Container container;
  RecordedTracking tracking;
  std::shared_ptr<TestSupport::ScriptedAdService> ads = std::make_shared<TestSupport::ScriptedAdService>();
  std::shared_ptr<TestStore> store = std::make_shared<TestStore>();
  std::shared_ptr<RecordedInterrupt> interrupt = std::make_shared<RecordedInterrupt>();
  std::shared_ptr<TestOffer> offer = std::make_shared<TestOffer>();
  std::shared_ptr<TestAIBot> aiBot = std::make_shared<TestAIBot>();
  std::shared_ptr<TestBoosterRules> boosterRules = std::make_shared<TestBoosterRules>();
  std::shared_ptr<Shared::Repository::GameEndTracked::GameEndTrackedRepository> gameEndTracked =
      std::make_shared<Shared::Repository::GameEndTracked::GameEndTrackedRepository>();
  std::shared_ptr<Shared::Repository::Tracking::GameStartCountRepository> startCount =
      std::make_shared<Shared::Repository::Tracking::GameStartCountRepository>();
  std::shared_ptr<Shared::Repository::Premium::PremiumEnableRepository> premium =
      std::make_shared<Shared::Repository::Premium::PremiumEnableRepository>();
  std::shared_ptr<Shared::Repository::Ads::AdsBreakConfigRepository> adsBreak =
      std::make_shared<Shared::Repository::Ads::AdsBreakConfigRepository>();
  // The level manager gets its address through a function that captures the fixture. A test
  // wanting the scene's own registry must call SetLineUp again after Build.
  TestLineUp lineUp;
  Content::GameScene::Parts scene;
  // Declared before the subscriptions whose handlers write to it: members are destroyed in reverse
  // order, so it outlives them.
  std::vector<std::string> journal;
  Engine::Event<Game::EGameState>::Subscription gameStates;
  Engine::Event<Game::ELevelState>::Subscription levelStates;
};

}  // namespace GameFlowTesting
