/*
 * Turns map data into a tree of scene objects, and registers maps so that the tree is built when
 * their template is needed. A registered map loads its text, has MapData::Parse check it, keeps
 * the result and passes it to Build. Build makes the ground, walls, spawn groups, decoration and
 * props, and records the spawn points and decoration on the Map component. The ground and
 * decoration materials are shared by all builds.
 */
#include "Content/Maps/MapBuilder.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Templates.h"
#include "Scripts/Define/Layers.h"
#include "Scripts/Define/Tags.h"
#include "Scripts/View/Controller/Map/Map.h"

namespace Content {

namespace {

// Only the top face matters to the map's coordinates, so changing this leaves the ground's surface
// at y = 0.
constexpr float kGroundThickness = 1.0f;

std::shared_ptr<Engine::Material> SharedMaterial(const char* name, Engine::Color color) {
  auto material = std::make_shared<Engine::Material>(name);
  material->SetColor(color);
  return material;
}

// Created at first use and then shared, so a colour change made on it would show on the ground of
// every map.
const std::shared_ptr<Engine::Material>& GroundMaterial() {
  static const auto material = SharedMaterial("Maps/Ground", {0.35f, 0.35f, 0.38f, 1});
  return material;
}

const std::shared_ptr<Engine::Material>& DecorationMaterial() {
  static const auto material = SharedMaterial("Maps/Decoration", {0.55f, 0.6f, 0.7f, 1});
  return material;
}

// The position is read in the parent's space. The parent keeps its place, so children of a group
// left at the default position use the map's own coordinates.
Engine::SceneObject* Child(Engine::Transform& parent, std::string name, Engine::Vector3 localPosition = {}) {
  Engine::SceneObject* o = Engine::SceneObject::Create(std::move(name));
  o->transform().SetParent(&parent, false);
  o->transform().SetLocalPosition(localPosition);
  return o;
}

// A renderer drawing a box of `size` centred on its object.
void AddBoxRenderer(Engine::SceneObject& o, const std::string& meshName, Engine::Vector3 size,
                    const std::shared_ptr<Engine::Material>& material) {
  // Each box gets its own mesh because the size lives in the mesh bounds; the material is the
  // shared part.
  o.AddComponent<Engine::MeshFilter>()->SetSharedMesh(
      std::make_shared<Engine::Mesh>(meshName, Engine::Bounds({}, size)));
  o.AddComponent<Engine::MeshRenderer>()->SetSharedMaterials({material});
}

// Keeps the points in the order of the data and names them by index, Point0 first. A group without
// points still gives a spawn point object, with an empty list.
Game::MapSpawnPoint* BuildSpawnGroup(Engine::Transform& parent, const MapSpawnGroup& group) {
  Engine::SceneObject* o = Child(parent, group.name);
  auto* spawn = o->AddComponent<Game::MapSpawnPoint>();
  for (std::size_t i = 0; i < group.points.size(); ++i)
    spawn->points.emplace_back(
        &Child(o->transform(), "Point" + std::to_string(i), ToVector3(group.points[i]))->transform());
  return spawn;
}

}  // namespace

// Expects data that passed MapData::Parse: the ground size and the vectors are indexed without a
// length check, so data made by hand must have the right lengths.
Engine::SceneObject* MapBuilder::Build(const MapData& data) {
  Engine::SceneObject* root = Engine::SceneObject::Create(data.name);
  auto* map = root->AddComponent<Game::Map>();

  const Engine::Vector3 groundSize{data.groundSize[0], kGroundThickness, data.groundSize[1]};
  // Lowered by half the thickness: with 1.0 the centre is at -0.5 and the box spans y from -1 to
  // 0.
  Engine::SceneObject* ground = Child(root->transform(), "Ground", {0, -kGroundThickness / 2, 0});
  ground->SetLayer(Game::Layers::DEFAULT);
  ground->SetTag(std::string(Game::Tags::GROUND));
  ground->AddComponent<Engine::BoxCollider>()->SetSize(groundSize);
  AddBoxRenderer(*ground, data.name + "/Ground", groundSize, GroundMaterial());

  Engine::SceneObject* walls = Child(root->transform(), "Walls");
  for (const MapBox& box : data.walls) {
    Engine::SceneObject* wall = Child(walls->transform(), box.name, ToVector3(box.center));
    wall->SetLayer(Game::Layers::INVISIBLE_WALL);
    wall->AddComponent<Engine::BoxCollider>()->SetSize(ToVector3(box.size));
  }

  for (const MapSpawnGroup& group : data.playerSpawnGroups)
    map->playerSpawnPoints.emplace_back(BuildSpawnGroup(root->transform(), group));
  for (const MapSpawnGroup& group : data.botSpawnGroups)
    map->botSpawnPoints.emplace_back(BuildSpawnGroup(root->transform(), group));

  Engine::SceneObject* heavy = Child(root->transform(), "HeavyObjects");
  for (const MapBox& box : data.heavyObjects) {
    Engine::SceneObject* decoration = Child(heavy->transform(), box.name, ToVector3(box.center));
    // Gets a renderer and no collider, so a map without these objects plays the same and only
    // looks different.
    AddBoxRenderer(*decoration, data.name + "/" + box.name, ToVector3(box.size), DecorationMaterial());
    map->heavyObjects.emplace_back(decoration);
  }

  Engine::SceneObject* props = Child(root->transform(), "Props");
  // Each template is looked up once per build; a missing one is reported once.
  std::map<std::string, Engine::SceneObject*, std::less<>> prototypes;
  for (const MapProp& prop : data.props) {
    // The null entry goes in before the lookup. If the template is missing it stays, so later
    // props with the same path are not fresh and are skipped without another lookup or log line.
    auto [it, fresh] = prototypes.try_emplace(prop.templatePath, nullptr);
    if (fresh) {
      it->second = Engine::Templates::Load(prop.templatePath);
      if (!it->second)
        Engine::Log::Error("MapBuilder: map '" + data.name + "' names the missing prop template '" + prop.templatePath +
                           "'");
    }
    if (!it->second) continue;
    Engine::SceneObject* copy = Engine::Instantiate(it->second, &props->transform());
    if (!copy) continue;
    // Placed after the copy is made, because the prototype is shared by all props of its kind. The
    // yaw turns about the up axis only, so props stay upright.
    copy->transform().SetLocalPositionAndRotation(ToVector3(prop.position), Engine::Quaternion::Euler(0, prop.yaw, 0));
  }
  return root;
}

void MapBuilder::Register(std::string key, std::string resourcePath) {
  // Held through a shared pointer so that copies of the builder function use one cache.
  auto cached = std::make_shared<std::optional<MapData>>();
  // The key is copied into the capture, not moved, since it is also the first argument and the
  // order in which arguments are evaluated is not fixed.
  Engine::Templates::Register(key, [key, resourcePath = std::move(resourcePath), cached]() -> Engine::SceneObject* {
    // Tests the optional inside the shared pointer. A failed parse assigns an empty optional, so
    // the next build comes through here again.
    if (!*cached) {
      std::optional<std::string> text = Engine::Resources::LoadText(resourcePath);
      if (!text) {
        Engine::Log::Error("MapBuilder: no map resource '" + resourcePath + "' for '" + key + "'");
        return nullptr;
      }
      std::string error;
      *cached = MapData::Parse(*text, error);
      if (!*cached) {
        Engine::Log::Error("MapBuilder: the map resource '" + resourcePath + "' is invalid: " + error);
        return nullptr;
      }
    }
    // The first star reaches the optional, the second the map, which is present here because both
    // failures have returned.
    return Build(**cached);
  });
}

void MapBuilder::RegisterCity() { Register(std::string(kCityMapKey), std::string(kCityMapResource)); }

}  // namespace Content
