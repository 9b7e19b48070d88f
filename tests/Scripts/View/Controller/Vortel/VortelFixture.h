// A vortel built by hand the way its template is (a kinematic root, the swallow and core triggers
// and a pipe wall under a size transform, skin anchor, labels, crown, particles), a chaos rule and
// the AI-bot switch in the container, a skin manager with two player skins and the chaos skin, a
// recording in-game screen and size-up recorder, and the vortels' layer names.
#pragma once

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Haptics/Haptics.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/LayerMask.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/UI/Text.h"
#include "Scripts/Service/Game/ChaosStateService.h"
#include "Scripts/View/Controller/FallingObjects/FallingObject.h"
#include "Scripts/View/Controller/Vortel/Vortel.h"
#include "Scripts/View/Manager/SkinManager.h"
#include "Scripts/View/Manager/TimersManager.h"
#include "Scripts/View/SaveGame/SaveManager.h"
#include "Scripts/View/SaveGame/SkinSaveData.h"
#include "Scripts/View/UI/IPlayerScoreView.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Service/Tracking/TrackingEvent/SizeUpGameParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"
#include "Support/TempFolders.h"
#include "UtilityFramework/SaveGame/SaveIO.h"
#include "UtilityFramework/UI/ViewFixture.h"

namespace TestSupport {

// A chaos rule given as text; none stands for a repository without a record.
class FixedChaosRule final : public Service::Game::ChaosStateService::ConfigRepository {
 public:
  // Each call builds a new config and never alters the one already given out, so a holder of the
  // old pointer keeps its values. Without text the pointer stays null.
  void Set(std::optional<std::string> json) {
    _config.reset();
    if (!json) return;
    Shared::Entity::Game::ChaosStateConfig config;
    Engine::Json::Populate(*json, config);
    _config = std::make_shared<const Shared::Entity::Game::ChaosStateConfig>(config);
  }
  std::string Name() const override { return "chaos_state_config"; }
  std::shared_ptr<const Shared::Entity::Game::ChaosStateConfig> Get() override { return _config; }

 private:
  std::shared_ptr<const Shared::Entity::Game::ChaosStateConfig> _config;
};

// The in-game screen's score display, recorded.
class IngameMenu final : public RecordingView<IngameMenu>, public Game::IPlayerScoreView {
  ENGINE_COMPONENT("Test.IngameMenu")

 public:
  struct Shown {
    int level;
    float fill;
    std::string text;
  };
  std::vector<Shown> shown;
  // Every call is kept in order, so a test can check how often the score was shown as well as the
  // last values.
  void ShowPlayerScore(int level, float fillAmount, const std::string& progressScore) override {
    shown.push_back({level, fillAmount, progressScore});
  }
};

struct SizeUp {
  int level;
  std::string status;
  std::int64_t growthRate;
  std::string location;
  // Compares all four fields, so a test can match a whole list of rows at once.
  bool operator==(const SizeUp&) const = default;
};

struct SizeUpRecorder : Shared::Service::Tracking::ITrackingService {
  void Track(const Shared::Service::Tracking::TrackingScreen&) override {}
  // Only size-up events are kept; other events, screens and user properties are dropped. A missing
  // status or location is stored as an empty string, so a row does not show the two apart.
  void Track(Shared::Service::Tracking::ITrackingEvent& e) override {
    if (auto* s = dynamic_cast<Shared::Service::Tracking::TrackingEvent::SizeUpGameParams*>(&e))
      rows.push_back({s->SizeLevel(), s->Status().value_or(""), s->GrowthRate(), s->Location().value_or("")});
  }
  void SetUserProperty(const std::string&, const Shared::Service::Tracking::TrackingValue&) override {}
  std::vector<SizeUp> rows;
};

// The parts of a hand-built vortel a test reaches for.
struct VortelParts {
  // The vortel sits on the root object; the other parts are on its children.
  Game::Vortel* vortel = nullptr;
  Game::VortelTrigger* trigger = nullptr;
  Game::VortelCore* core = nullptr;
  Engine::SceneObject* pipe = nullptr;
  Engine::BoxCollider* slimeCore = nullptr;
  Engine::BoxCollider* pipeBottom = nullptr;
  Engine::Transform* crownModel = nullptr;
  Engine::Transform* skinAnchor = nullptr;
};

class VortelTest : public ViewTest {
 protected:
  // The false keeps the child's local values under the new parent, so a child made here starts at
  // its parent's own position.
  static Engine::SceneObject* Child(const std::string& name, Engine::Transform* parent) {
    Engine::SceneObject* o = Engine::SceneObject::Create(name);
    o->transform().SetParent(parent, false);
    return o;
  }

  static constexpr const char* kRule =
      R"({"unlocked":true,"afterLevel":0,"vortelLevel":[5],"duration":8,"speedMultiplier":1.5})";

  // Singletons and the timer are reset before anything is built, so no state carries over from an
  // earlier test. The skins must be registered before the manager is made, because its lists load
  // them by path.
  void SetUp() override {
    ViewTest::SetUp();
    RegisterView<IngameMenu>();
    SaveIO::ResetInstance();
    SaveManager::ResetInstance();
    Game::SkinManager::ResetInstance();
    SkinSaveData::NewInstance();
    Game::TimersManager::ResetLevelTimer();
    Engine::LayerMask::SetLayerName(8, "OnGround");
    for (int i = 0; i <= 6; ++i) {
      // Three layers apart: indices 0 to 6 take 9, 12 and so on up to 27, with the alternate layer
      // one above, 10 to 28. Tests use these numbers directly, such as 15 for index 2.
      Engine::LayerMask::SetLayerName(9 + 3 * i, fmt::format("Vortel{}", i));
      Engine::LayerMask::SetLayerName(10 + 3 * i, fmt::format("AlternateVortel{}", i));
    }
    // The rule is in place before the service is given its repository, so the service cannot meet
    // an empty one.
    rule.Set(kRule);
    auto chaos = std::make_shared<Service::Game::ChaosStateService>();
    chaos->SetConfigRepository(&rule);
    // The container takes over the shared pointer; the member is a plain pointer for tests to
    // reach the service.
    this->chaos = chaos.get();
    container.BindInstance(chaos, std::string(Service::Game::ChaosStateService::kFullName));
    Shared::Core::IoC::IoCExtensions::SetInstance(&container);
    Shared::Service::Tracking::TrackingUtility::SetTrackingService(&sizeUps);
    RegisterSkin("Test/Skin/Default");
    RegisterSkin("Test/Skin/Red");
    RegisterSkin("Test/Skin/Slime");
    skins = MakeSkinManager();
  }

  // The global hooks to this fixture's own members go first, since they would otherwise point at a
  // destroyed fixture in the next test. The base is torn down last.
  void TearDown() override {
    Shared::Service::Tracking::TrackingUtility::ClearTrackingService(&sizeUps);
    Shared::Core::IoC::IoCExtensions::Reset();
    Game::TimersManager::ResetLevelTimer();
    for (const std::string& path : _skinPaths) Engine::Templates::Unregister(path);
    ViewTest::TearDown();
  }

  void RegisterSkin(const std::string& path) {
    _skinPaths.push_back(path);
    // The function builds the model anew when it is run, with the collect transform and effect
    // already set on the skin.
    Engine::Templates::Register(path, [] {
      Engine::SceneObject* model = Engine::SceneObject::Create("SkinModel");
      auto* skin = model->AddComponent<Game::Skin>();
      skin->collectTriggerTransform = &Child("Collect", &model->transform())->transform();
      skin->transfigureVfx = model->AddComponent<Engine::ParticleSystem>();
      return model;
    });
  }

  // The path has to be registered already: the result of the load is used without a check.
  static std::shared_ptr<Game::SkinParameters> Skin(const std::string& id, const std::string& path) {
    auto skin = std::make_shared<Game::SkinParameters>();
    skin->id = id;
    skin->skinPrefab = Engine::Templates::Load(path)->GetComponent<Game::Skin>();
    skin->triangleDirectionOffset = 0.5f;
    return skin;
  }

  Game::SkinManager* MakeSkinManager() {
    Engine::SceneObject* holder = Engine::SceneObject::Create("SkinManager");
    // Inactive while the lists are filled, so the manager wakes with its skins and not with empty
    // lists.
    holder->SetActive(false);
    auto* manager = holder->AddComponent<Game::SkinManager>();
    manager->playerSkins = {Skin("default_0", "Test/Skin/Default"), Skin("red_1", "Test/Skin/Red")};
    manager->slimeSkins = {Skin("slime_default_0", "Test/Skin/Slime")};
    holder->SetActive(true);
    return manager;
  }

  // Woken with every part in place, as a template's copy wakes.
  static VortelParts MakeVortel(bool isMainPlayer, Engine::Vector3 position = {}) {
    VortelParts p;
    Engine::SceneObject* root = Engine::SceneObject::Create(isMainPlayer ? "Player" : "Bot");
    root->SetActive(false);
    root->transform().SetPosition(position);
    auto* body = root->AddComponent<Engine::Rigidbody>();
    // Kinematic and free of gravity, so the vortel stays where the test puts it.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    Engine::Transform& size = Child("Size", &root->transform())->transform();
    // The colliders all hang under the size transform and so grow with it. Only the pipe is solid;
    // the rest are triggers.
    auto box = [&size](const char* name, bool trigger) {
      Engine::SceneObject* o = Child(name, &size);
      auto* c = o->AddComponent<Engine::BoxCollider>();
      c->SetIsTrigger(trigger);
      return c;
    };
    Engine::BoxCollider* swallow = box("Swallow", true);
    p.trigger = swallow->sceneObject().AddComponent<Game::VortelTrigger>();
    // The name given to layer 8 in SetUp, where a prop goes back when it leaves the trigger.
    p.trigger->references.layerOnExit = "OnGround";
    Engine::BoxCollider* core = box("Core", true);
    p.core = core->sceneObject().AddComponent<Game::VortelCore>();
    p.pipe = &box("Pipe", false)->sceneObject();
    p.slimeCore = box("SlimeCore", true);
    // The two scoring parts differ from the other boxes by tag, not by component.
    p.slimeCore->sceneObject().SetTag("SlimeCore");
    p.pipeBottom = box("PipeBottom", true);
    p.pipeBottom->sceneObject().SetTag("PipeBottom");
    p.skinAnchor = &Child("Skin", &root->transform())->transform();
    Engine::SceneObject* models = Child("Models", &root->transform());
    Engine::SceneObject* pseudo = Child("Pseudo", &root->transform());
    auto* level = Child("Level", &pseudo->transform())->AddComponent<Engine::Text>();
    Engine::SceneObject* crownObject = Child("Crown", &root->transform());
    auto* crown = crownObject->AddComponent<Game::VortelCrown>();
    p.crownModel = &Child("CrownModel", &crownObject->transform())->transform();
    crown->references.crownTransform = p.crownModel;
    auto* growth = Child("Growth", &root->transform())->AddComponent<Engine::ParticleSystem>();
    auto* kill = Child("Kill", &root->transform())->AddComponent<Engine::ParticleSystem>();
    Engine::SceneObject* direction = Child("Direction", &root->transform());

    p.vortel = root->AddComponent<Game::Vortel>();
    // Set before activation, so the vortel already knows whose it is when it wakes.
    p.vortel->_isMainPlayer = isMainPlayer;
    Game::Vortel::EditorReferences& r = p.vortel->references;
    r.models = &models->transform();
    // The skin anchor is a child of the root and not of the size transform, so it has to be listed
    // to be scaled as well.
    r.sizeTransforms = {&size, p.skinAnchor};
    // Pipe, slime core and pipe bottom form one group, swallow and core the other; the slime core
    // and pipe bottom belong to the first although they are triggers.
    r.colliderObjects = {p.pipe, &p.slimeCore->sceneObject(), &p.pipeBottom->sceneObject()};
    r.triggerObjects = {&swallow->sceneObject(), &core->sceneObject()};
    r.pseudoObject = pseudo;
    r.levelText = level;
    r.killParticles = kill;
    r.vortelTrigger = p.trigger;
    r.vortelCore = p.core;
    r.directionTransform = &direction->transform();
    r.skinTransform = p.skinAnchor;
    r.growthVfx = growth;
    r.crown = crown;
    root->SetActive(true);
    return p;
  }

  // A unit box prop on the ground layer with its own FallingObject; `bot` is its bot requirement.
  static Game::FallingObject* MakeProp(int requirement, int bot, Engine::Vector3 position = {0, 0.5f, 0}) {
    Engine::SceneObject* o = Engine::SceneObject::Create("Prop");
    o->transform().SetPosition(position);
    // The ground layer, from which a vortel may take the prop; one that is on a vortel's layer is
    // refused.
    o->SetLayer(8);
    o->AddComponent<Engine::BoxCollider>();
    auto* prop = o->AddComponent<Game::FallingObject>();
    prop->SetSizeRequired(requirement);
    prop->SetBotSizeRequired(bot);
    return prop;
  }

  // Removes what a case of a table made, so the next case's triggers meet none of it.
  void Discard(std::initializer_list<Engine::Component*> parts) {
    for (Engine::Component* c : parts)
      if (c) Engine::Destroy(&c->transform().root().sceneObject());
    // The destruction takes effect during this step.
    Step();
  }

  static std::vector<std::string> Sounds() {
    std::vector<std::string> out;
    // A play without a clip still takes a place in the list, so the count and order match what was
    // played.
    for (const auto& play : Engine::AudioRecorder::plays()) out.push_back(play.clip ? play.clip->name() : "(none)");
    return out;
  }
  static std::vector<Engine::HapticPreset> Haptics() {
    std::vector<Engine::HapticPreset> out;
    for (const auto& play : Engine::Haptics::plays()) out.push_back(play.preset);
    return out;
  }
  // Null when no score display is found or when it is not this recording one.
  IngameMenu* Screen() { return dynamic_cast<IngameMenu*>(Game::IPlayerScoreView::Find()); }

  TempDataDir data;
  // Declared before the container. Members are destroyed in reverse order, so the chaos service
  // held there goes before the rule it points to.
  FixedChaosRule rule;
  Service::Game::ChaosStateService* chaos = nullptr;
  Shared::Core::IoC::Container container;
  SizeUpRecorder sizeUps;
  Game::SkinManager* skins = nullptr;

 private:
  // The paths registered by this fixture, including those a test adds itself, so that TearDown can
  // remove them all.
  std::vector<std::string> _skinPaths;
};

}  // namespace TestSupport
