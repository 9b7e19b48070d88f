/*
 * Holds the table of prop kinds and builds one template per row. Registration gives each template
 * only its row index; BuildProp uses that index to read the row and to fetch the mesh and material
 * shared by the kind. The built object combines a box collider, a renderer, a FallingObject with
 * the row's values and one disposal behaviour. The table, the assets and the templates therefore
 * depend on the same row order.
 */
#include "Content/Props/PropTemplates.h"

#include <array>
#include <memory>
#include <vector>

#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Templates.h"
#include "Scripts/Define/Layers.h"
#include "Scripts/Define/Tags.h"
#include "Scripts/View/Controller/FallingObjects/DeactivableFallingObject.h"
#include "Scripts/View/Controller/FallingObjects/DestroyableFallingObject.h"
#include "Scripts/View/Controller/FallingObjects/RespawnableFallingObject.h"

namespace Content {

namespace {

using Type = Game::FallingObject::FallingObjectType;
using DM = Game::FallingObject::DMObjectType;
using Engine::Color;
using Game::UniqueObject;

// Footprints stay well inside a vortel of the prop's own level (size 2 x level), so a vortel that
// may swallow a prop can also take it in.
// clang-format off
constexpr std::array kKinds{
    PropKind{"Person", 1, {0.5f, 1.0f, 0.5f}, Type::People, DM::None, UniqueObject::None, PropDisposal::Deactivable, "people", {0.9f, 0.6f, 0.4f, 1}},
    PropKind{"Hydrant", 1, {0.4f, 0.6f, 0.4f}, Type::InanimateObject, DM::None, UniqueObject::None, PropDisposal::Destroyable, "street", {0.8f, 0.1f, 0.1f, 1}},
    PropKind{"Dog", 1, {0.7f, 0.5f, 0.3f}, Type::Animal, DM::None, UniqueObject::None, PropDisposal::Deactivable, "animal", {0.6f, 0.4f, 0.2f, 1}},
    PropKind{"Bench", 2, {1.4f, 0.6f, 0.5f}, Type::InanimateObject, DM::None, UniqueObject::None, PropDisposal::Destroyable, "street", {0.5f, 0.3f, 0.1f, 1}},
    PropKind{"TrashBin", 2, {0.7f, 0.9f, 0.7f}, Type::InanimateObject, DM::None, UniqueObject::Trash, PropDisposal::Destroyable, "street", {0.2f, 0.5f, 0.2f, 1}},
    PropKind{"LampPost", 3, {0.4f, 1.6f, 0.4f}, Type::InanimateObject, DM::None, UniqueObject::LampPost, PropDisposal::Destroyable, "street", {0.3f, 0.3f, 0.35f, 1}},
    PropKind{"Motorbike", 3, {1.5f, 1.0f, 0.6f}, Type::Vehicle, DM::None, UniqueObject::None, PropDisposal::Respawnable, "vehicle", {0.1f, 0.1f, 0.1f, 1}},
    PropKind{"Car", 4, {2.4f, 1.2f, 1.2f}, Type::Vehicle, DM::None, UniqueObject::None, PropDisposal::Respawnable, "vehicle", {0.2f, 0.4f, 0.8f, 1}},
    PropKind{"Tree", 4, {1.4f, 2.8f, 1.4f}, Type::InanimateObject, DM::Trees, UniqueObject::None, PropDisposal::Destroyable, "nature", {0.1f, 0.6f, 0.2f, 1}},
    PropKind{"Van", 5, {3.0f, 1.8f, 1.6f}, Type::Vehicle, DM::None, UniqueObject::None, PropDisposal::Respawnable, "vehicle", {0.9f, 0.9f, 0.9f, 1}},
    PropKind{"MarketStall", 5, {2.6f, 2.0f, 2.0f}, Type::InanimateObject, DM::None, UniqueObject::MarketStall, PropDisposal::Destroyable, "street", {0.9f, 0.7f, 0.2f, 1}},
    PropKind{"Fountain", 6, {3.0f, 1.6f, 3.0f}, Type::InanimateObject, DM::Fountains, UniqueObject::None, PropDisposal::Destroyable, "nature", {0.6f, 0.7f, 0.9f, 1}},
    PropKind{"Truck", 7, {4.8f, 2.6f, 2.2f}, Type::Vehicle, DM::None, UniqueObject::None, PropDisposal::Respawnable, "vehicle", {0.7f, 0.2f, 0.1f, 1}},
    PropKind{"Bus", 8, {6.4f, 3.0f, 2.4f}, Type::Vehicle, DM::None, UniqueObject::None, PropDisposal::Respawnable, "vehicle", {1.0f, 0.8f, 0.1f, 1}},
    PropKind{"Cottage", 9, {5.5f, 4.0f, 5.5f}, Type::Building, DM::Buildings, UniqueObject::House, PropDisposal::Destroyable, "building", {0.9f, 0.8f, 0.6f, 1}},
    PropKind{"House", 10, {6.5f, 5.0f, 6.5f}, Type::Building, DM::Buildings, UniqueObject::House, PropDisposal::Destroyable, "building", {0.8f, 0.5f, 0.4f, 1}},
    PropKind{"Shop", 11, {7.5f, 4.5f, 7.0f}, Type::Building, DM::Buildings, UniqueObject::None, PropDisposal::Destroyable, "building", {0.7f, 0.7f, 0.5f, 1}},
    PropKind{"TownHouse", 12, {7.5f, 8.0f, 7.5f}, Type::Building, DM::Buildings, UniqueObject::None, PropDisposal::Destroyable, "building", {0.6f, 0.4f, 0.3f, 1}},
    PropKind{"Apartment", 13, {8.5f, 10.0f, 8.5f}, Type::Building, DM::Buildings, UniqueObject::None, PropDisposal::Destroyable, "building", {0.75f, 0.75f, 0.8f, 1}},
    PropKind{"OfficeBlock", 14, {9.5f, 13.0f, 9.5f}, Type::Building, DM::Buildings, UniqueObject::None, PropDisposal::Destroyable, "building", {0.5f, 0.6f, 0.7f, 1}},
    PropKind{"Hospital", 15, {11.0f, 10.0f, 11.0f}, Type::Building, DM::Buildings, UniqueObject::Hospital, PropDisposal::Destroyable, "building", {0.95f, 0.95f, 0.95f, 1}},
    PropKind{"TownHall", 16, {11.5f, 11.0f, 11.5f}, Type::Building, DM::Buildings, UniqueObject::TownHall, PropDisposal::Destroyable, "building", {0.85f, 0.8f, 0.7f, 1}},
    PropKind{"Hotel", 17, {12.0f, 17.0f, 12.0f}, Type::Building, DM::Buildings, UniqueObject::None, PropDisposal::Destroyable, "building", {0.7f, 0.3f, 0.3f, 1}},
    PropKind{"HighRise", 18, {12.5f, 22.0f, 12.5f}, Type::Building, DM::Buildings, UniqueObject::None, PropDisposal::Destroyable, "building", {0.4f, 0.5f, 0.6f, 1}},
    PropKind{"Skyscraper", 19, {13.0f, 28.0f, 13.0f}, Type::Building, DM::Buildings, UniqueObject::Skyscraper, PropDisposal::Destroyable, "building", {0.3f, 0.4f, 0.55f, 1}},
    PropKind{"Tower", 20, {14.0f, 34.0f, 14.0f}, Type::Building, DM::Buildings, UniqueObject::Skyscraper, PropDisposal::Destroyable, "building", {0.25f, 0.3f, 0.45f, 1}},
};
// clang-format on

// The assets every copy of a kind shares: one mesh and one material (the camera's see-through
// swap caches by material array).
struct KindAssets {
  // The mesh's bounds equal the collider's box, so the drawn prop and the solid one match.
  std::shared_ptr<Engine::Mesh> mesh;
  std::shared_ptr<Engine::Material> material;
};

// The first call makes the assets of all kinds, in table order, and later calls only index the
// list. The list never changes afterwards, so the returned reference stays valid. The index is not
// checked and must be a row of kKinds.
const KindAssets& AssetsOf(std::size_t index) {
  static const std::vector<KindAssets> assets = [] {
    std::vector<KindAssets> all;
    for (const PropKind& kind : kKinds) {
      const std::string name = PropTemplates::Path(kind.name);
      auto material = std::make_shared<Engine::Material>(name);
      material->SetColor(kind.color);
      // Raised by half the height, so the mesh stands on its object's origin instead of being
      // centred on it.
      all.push_back({std::make_shared<Engine::Mesh>(name, Engine::Bounds({0, kind.size.y / 2, 0}, kind.size)),
                     std::move(material)});
    }
    return all;
  }();
  return assets[index];
}

// Builds the prototype of one row. For a new row, keep the footprint well below twice the
// requirement: the Car needs level 4, which gives 8, and its longest side is 2.4.
Engine::SceneObject* BuildProp(std::size_t index) {
  const PropKind& kind = kKinds[index];
  const KindAssets& assets = AssetsOf(index);
  Engine::SceneObject* root = Engine::SceneObject::Create(std::string(kind.name));
  root->SetTag(std::string(Game::Tags::FALLING_OBJECT));
  // The layer decides who notices the prop. By the matrix in ProjectLayers, OnGround meets the
  // ground, other resting props and the vortels' triggers; on a world layer the vortels' triggers
  // would not see it.
  root->SetLayer(Game::Layers::ON_GROUND);

  auto* box = root->AddComponent<Engine::BoxCollider>();
  box->SetSize(kind.size);
  // Puts the object's origin at the middle of the underside. The Car is 1.2 high, so its centre is
  // at 0.6 and the box spans y from 0 to 1.2; a map position with y = 0 stands it on the ground.
  box->SetCenter({0, kind.size.y / 2, 0});
  root->AddComponent<Engine::MeshFilter>()->SetSharedMesh(assets.mesh);
  // Copies share this one material, so a colour changed on it would change for the whole kind.
  root->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials({assets.material});

  auto* prop = root->AddComponent<Game::FallingObject>();
  // One number feeds four values: a Bus, with requirement 8, asks size 8 of players and bots alike
  // and is worth 8 points and 8 coins. Changing a row's requirement therefore shifts the scoring
  // as well as the difficulty.
  prop->SetSizeRequired(kind.requirement);
  prop->SetBotSizeRequired(kind.requirement);
  prop->SetPoints(kind.requirement);
  prop->SetCoinsValue(kind.requirement);
  prop->SetObjectType(kind.type);
  prop->SetDMType(kind.dmType);
  prop->SetUniqueObjectTag(kind.unique);
  // A list with a single entry, the row's tag; several kinds share one, as the Bench and the
  // Hydrant share "street".
  prop->SetObjectTags({std::string(kind.tag)});
  // Buildings and trees may hide the player's vortel from the camera.
  prop->SetCanBeTransparent(kind.type == Type::Building || kind.dmType == DM::Trees);

  Game::FallingObjectBehaviour* disposal = nullptr;
  // In the table, people and animals are Deactivable, vehicles Respawnable and the rest
  // Destroyable. There is no default case, so a new PropDisposal value needs its own case here, or
  // the prop is handed a null behaviour.
  switch (kind.disposal) {
    case PropDisposal::Deactivable:
      disposal = root->AddComponent<Game::DeactivableFallingObject>();
      break;
    case PropDisposal::Destroyable:
      disposal = root->AddComponent<Game::DestroyableFallingObject>();
      break;
    case PropDisposal::Respawnable:
      disposal = root->AddComponent<Game::RespawnableFallingObject>();
      break;
  }
  // The behaviour is a component on the same object, and is handed over explicitly once the switch
  // has chosen it.
  prop->SetBehaviour(disposal);
  return root;
}

}  // namespace

// A view of the constant table, with no copy made; it stays valid for the whole run.
std::span<const PropKind> PropTemplates::Kinds() { return kKinds; }

// The one place that forms a prop's key: "Person" becomes "Props/Person". Map data must name its
// props in this form, and the shared mesh and material carry the same name.
std::string PropTemplates::Path(std::string_view name) { return "Props/" + std::string(name); }

void PropTemplates::Register() {
  // The index is captured by value, because the loop variable is gone by the time a template may
  // be built.
  for (std::size_t i = 0; i < kKinds.size(); ++i)
    Engine::Templates::Register(Path(kKinds[i].name), [i] { return BuildProp(i); });
}

}  // namespace Content
