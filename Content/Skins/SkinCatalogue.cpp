/*
 * Turns one table of skins into both model templates and skin descriptions, so an id, a colour or
 * a list is changed in a single place. Register hands Templates a builder for each row; Build
 * walks the same rows, loads each model back by path to find its Skin, and sorts the descriptions
 * into four lists. CreateSkinManager puts those lists on a manager that is still inactive and
 * switches it on last. The animator controller and the material are built once and shared by all
 * the models.
 */
#include "Content/Skins/SkinCatalogue.h"

#include <array>
#include <memory>
#include <utility>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Rendering/Animator.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Templates.h"
#include "Scripts/View/Skin/PropertyBlockColorChanger.h"
#include "Scripts/View/Skin/Skin.h"
#include "Scripts/View/Skin/SkinResizeParticle.h"
#include "Scripts/View/Skin/SkinResizePipe.h"
#include "Scripts/View/Skin/SkinResizeThickness.h"

namespace Content {

namespace {

using Game::ESkinType;

// Decides more than the target list: Describe derives the skin type, store key and bot flag from
// it, and BuildModel adds the collect point for Slime. A new value also needs its own case in
// Build, or its rows are dropped there.
enum class ListKind { Player, Bundle, Slime, Bot };

struct SkinEntry {
  std::string_view id;
  // Unique only within a list: 0 is both default_0 and slime_default_0. The bundle carries on from
  // the player skins, 6 to 8 after 0 to 5, so those two lists don't clash.
  int skinIndex;
  ListKind list;
  std::string_view vortelName;
  Engine::Color mainColor;
};

// In list order; the player list is the shop order.
constexpr std::array kEntries = {
    SkinEntry{"default_0", 0, ListKind::Player, "Classic", {0.28f, 0.55f, 0.95f, 1}},
    SkinEntry{"poke_ball", 1, ListKind::Player, "Ball", {0.92f, 0.18f, 0.2f, 1}},
    SkinEntry{"ginger_cat", 2, ListKind::Player, "Ginger", {0.95f, 0.55f, 0.15f, 1}},
    SkinEntry{"lava_3", 3, ListKind::Player, "Lava", {0.85f, 0.25f, 0.05f, 1}},
    SkinEntry{"frost_4", 4, ListKind::Player, "Frost", {0.6f, 0.85f, 1.0f, 1}},
    SkinEntry{"meadow_5", 5, ListKind::Player, "Meadow", {0.35f, 0.75f, 0.3f, 1}},
    SkinEntry{"pumpkin_2025", 6, ListKind::Bundle, "Pumpkin", {0.95f, 0.45f, 0.05f, 1}},
    SkinEntry{"ghost_2025", 7, ListKind::Bundle, "Ghost", {0.9f, 0.92f, 0.95f, 1}},
    SkinEntry{"bat_2025", 8, ListKind::Bundle, "Bat", {0.3f, 0.15f, 0.4f, 1}},
    SkinEntry{"slime_default_0", 0, ListKind::Slime, "Slime", {0.45f, 0.95f, 0.25f, 1}},
    SkinEntry{"bot_1", 1, ListKind::Bot, "Bot 1", {0.8f, 0.3f, 0.6f, 1}},
    SkinEntry{"bot_2", 2, ListKind::Bot, "Bot 2", {0.3f, 0.8f, 0.7f, 1}},
    SkinEntry{"bot_3", 3, ListKind::Bot, "Bot 3", {0.9f, 0.8f, 0.2f, 1}},
    SkinEntry{"bot_4", 4, ListKind::Bot, "Bot 4", {0.5f, 0.4f, 0.9f, 1}},
    SkinEntry{"bot_5", 5, ListKind::Bot, "Bot 5", {0.6f, 0.6f, 0.6f, 1}},
    SkinEntry{"bot_6", 6, ListKind::Bot, "Bot 6", {0.2f, 0.5f, 0.3f, 1}},
};

// One controller for every model: the swallow and end triggers and the speed factor.
std::shared_ptr<const Engine::RuntimeAnimatorController> Controller() {
  // Built on the first call and then kept; it is held as const because a change made for one skin
  // would reach every model.
  static const auto controller = [] {
    using Type = Engine::AnimatorControllerParameterType;
    auto c = std::make_shared<Engine::RuntimeAnimatorController>();
    c->name = "Skin";
    c->parameters = {{"Eat", Type::Trigger}, {"Speed", Type::Float, 1.0f}, {"End", Type::Trigger}};
    c->animationClips = {{"Idle", 1.0f}, {"Eat", 0.4f}, {"End", 0.8f}};
    c->layers = {{"Base Layer", {{"Idle", "Idle"}, {"Eat", "Eat"}, {"End", "End"}}}};
    return c;
  }();
  return controller;
}

// One material serves the parts of all skins. The colour must stay in each part's
// PropertyBlockColorChanger, since tinting this material would recolour every skin at once.
std::shared_ptr<Engine::Material> SharedMaterial() {
  static const auto material = std::make_shared<Engine::Material>("Skin");
  return material;
}

Engine::SceneObject* Child(Engine::SceneObject* parent, std::string name) {
  Engine::SceneObject* child = Engine::SceneObject::Create(std::move(name));
  child->transform().SetParent(&parent->transform(), false);
  return child;
}

// A tinted part: a renderer of the shared material whose block carries the colour.
Engine::SceneObject* Part(Engine::SceneObject* parent, std::string name, Engine::Color color) {
  Engine::SceneObject* part = Child(parent, std::move(name));
  part->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials({SharedMaterial()});
  part->AddComponent<Game::PropertyBlockColorChanger>()->color = color;
  return part;
}

Engine::ParticleSystem* Particles(Engine::SceneObject* parent, std::string name, bool loop) {
  auto* particles = Child(parent, std::move(name))->AddComponent<Engine::ParticleSystem>();
  // The vortel starts the effects when the skin is worn.
  particles->main().playOnAwake = false;
  particles->main().loop = loop;
  particles->main().duration = loop ? 5.0f : 0.5f;
  particles->main().startLifetime = loop ? 2.0f : 0.5f;
  return particles;
}

// The Skin sits on the root because Describe looks for it with GetComponent on the loaded
// prototype itself.
Engine::SceneObject* BuildModel(const SkinEntry& entry) {
  Engine::SceneObject* root = Engine::SceneObject::Create(std::string(entry.id));
  auto* skin = root->AddComponent<Game::Skin>();
  root->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(Controller());

  Engine::SceneObject* rim = Part(root, "Rim", entry.mainColor);
  rim->AddComponent<Game::SkinResizeThickness>()->references->upTransform = &rim->transform();
  // Half the main colour makes the tube darker than the rim: for default_0 the red of 0.28 becomes
  // 0.14.
  Engine::SceneObject* tube = Part(root, "Tube", entry.mainColor * 0.5f);
  auto* pipe = tube->AddComponent<Game::SkinResizePipe>();
  // The anchor grows the opening with the vortel; the tube deepens only a little more.
  pipe->references = Game::SkinResizePipe::EditorReferences{&tube->transform(), 1.0f, 3.0f};

  Engine::ParticleSystem* sparkles = Particles(root, "Sparkles", true);
  sparkles->main().startColor = entry.mainColor;
  sparkles->sceneObject().AddComponent<Game::SkinResizeParticle>();
  skin->eatVfx = Particles(root, "EatVfx", false);

  // Only slime_default_0 takes this branch. For the other lists collectTriggerTransform and
  // transfigureVfx stay as Skin initialises them, so code that uses them must not count on their
  // being set.
  if (entry.list == ListKind::Slime) {
    Engine::SceneObject* collect = Child(root, "CollectPoint");
    collect->transform().SetLocalPosition({0, -1, 0});
    skin->collectTriggerTransform = &collect->transform();
    skin->transfigureVfx = Particles(root, "TransfigureVfx", false);
  }
  return root;
}

std::shared_ptr<Game::SkinParameters> Describe(const SkinEntry& entry) {
  auto skin = std::make_shared<Game::SkinParameters>();
  skin->skinIndex = entry.skinIndex;
  skin->id = std::string(entry.id);
  skin->skinIcon = std::make_shared<Engine::Sprite>(SkinCatalogue::ModelPath(entry.id), Engine::Rect{0, 0, 128, 128});
  // When nothing is loaded, skinPrefab stays unset and the description is still listed.
  if (Engine::SceneObject* prototype = Engine::Templates::Load(SkinCatalogue::ModelPath(entry.id)))
    skin->skinPrefab = prototype->GetComponent<Game::Skin>();
  skin->vortelName = std::string(entry.vortelName);
  // Slime and bot skins count as Free too; only a Bundle row gets another type and, below, a store
  // key.
  skin->skinType = entry.list == ListKind::Bundle ? ESkinType::Bundle : ESkinType::Free;
  skin->mainColor = entry.mainColor;
  skin->FillColorsFromMainColor();
  if (entry.list == ListKind::Bundle) skin->storeID = std::string(Game::SkinManager::HalloweenSkin2025ProductID);
  // Matched by the id's text: renaming that row in the table would leave no skin marked as the
  // default.
  skin->isDefaultSkin = entry.id == "default_0";
  skin->isAvailableForBots = entry.list == ListKind::Bot;
  return skin;
}

}  // namespace

std::string SkinCatalogue::ModelPath(std::string_view id) { return "Skins/" + std::string(id); }

void SkinCatalogue::Register() {
  // The builder captures entry by reference. That holds after the loop because entry is bound to
  // an element of kEntries, which has static storage; a loop variable taken by value would leave
  // it dangling.
  for (const SkinEntry& entry : kEntries)
    Engine::Templates::Register(ModelPath(entry.id), [&entry] { return BuildModel(entry); });
}

// Rows are appended in table order, so moving a player row in kEntries moves it in the shop.
SkinCatalogue::Lists SkinCatalogue::Build() {
  Lists lists;
  for (const SkinEntry& entry : kEntries) {
    auto skin = Describe(entry);
    switch (entry.list) {
      case ListKind::Player:
        lists.playerSkins.push_back(std::move(skin));
        break;
      case ListKind::Bundle:
        lists.halloweenSkins2025.push_back(std::move(skin));
        break;
      case ListKind::Slime:
        lists.slimeSkins.push_back(std::move(skin));
        break;
      case ListKind::Bot:
        lists.botSkins.push_back(std::move(skin));
        break;
    }
  }
  return lists;
}

Game::SkinManager* SkinCatalogue::CreateSkinManager() {
  Engine::SceneObject* holder = Engine::SceneObject::Create("SkinManager");
  // On an active object AddComponent would wake the manager at once, with its lists still
  // unfilled.
  holder->SetActive(false);
  auto* manager = holder->AddComponent<Game::SkinManager>();
  Lists lists = Build();
  manager->playerSkins = std::move(lists.playerSkins);
  manager->slimeSkins = std::move(lists.slimeSkins);
  manager->botSkins = std::move(lists.botSkins);
  manager->halloweenSkins2025 = std::move(lists.halloweenSkins2025);
  holder->SetActive(true);
  return manager;
}

}  // namespace Content
