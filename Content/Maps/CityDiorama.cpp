/*
 * Builds a small model of a street corner out of plain boxes and registers it as a template. The
 * part table drives everything: it gives the shared meshes and materials, made once, and each
 * build then hangs one child object per row under a tilted root. Every renderer is listed together
 * with its own materials for the display component, which also gets the grey material.
 */
#include "Content/Maps/CityDiorama.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Templates.h"
#include "Scripts/View/Controller/Map/DioramaRoad3DDisplay.h"

namespace Content {

namespace {

// The center is the middle of the box, so a part standing on the base has half its height as y:
// the Tower is 2.2 high and sits at 1.1.
struct Part {
  const char* name;
  Engine::Vector3 center;
  Engine::Vector3 size;
  Engine::Color color;
};

// Lengths in the model's own units; the base's top is at y = 0.
constexpr std::array kParts{
    Part{"Base", {0, -0.1f, 0}, {4, 0.2f, 4}, {0.35f, 0.55f, 0.3f, 1}},
    Part{"Road", {0, 0.01f, 0}, {4, 0.02f, 1}, {0.3f, 0.3f, 0.32f, 1}},
    Part{"Tower", {-1.2f, 1.1f, -1.2f}, {0.9f, 2.2f, 0.9f}, {0.25f, 0.3f, 0.45f, 1}},
    Part{"Apartment", {0.9f, 0.6f, -1.2f}, {1.2f, 1.2f, 0.9f}, {0.75f, 0.75f, 0.8f, 1}},
    Part{"House", {-1.0f, 0.35f, 1.3f}, {0.9f, 0.7f, 0.8f}, {0.8f, 0.5f, 0.4f, 1}},
    Part{"Car", {0.6f, 0.12f, 0.15f}, {0.5f, 0.22f, 0.25f}, {0.2f, 0.4f, 0.8f, 1}},
};

constexpr Engine::Vector3 kRestEuler{-31.5f, -10.0f, 0.0f};

struct Assets {
  std::array<std::shared_ptr<Engine::Mesh>, kParts.size()> meshes;
  std::array<std::shared_ptr<Engine::Material>, kParts.size()> materials;
  std::shared_ptr<Engine::Material> grey;
};

// Made at the first call and kept for the whole run, so repeated builds share the same meshes and
// materials.
const Assets& TheAssets() {
  static const Assets assets = [] {
    Assets a;
    for (std::size_t i = 0; i < kParts.size(); ++i) {
      const std::string name = "CityDiorama/" + std::string(kParts[i].name);
      // The bounds are centred on the origin because the part's object carries the offset; adding
      // the center here would count it twice.
      a.meshes[i] = std::make_shared<Engine::Mesh>(name, Engine::Bounds({}, kParts[i].size));
      a.materials[i] = std::make_shared<Engine::Material>(name);
      a.materials[i]->SetColor(kParts[i].color);
    }
    a.grey = std::make_shared<Engine::Material>("CityDiorama/Grey");
    a.grey->SetColor(Engine::Color::grey());
    return a;
  }();
  return assets;
}

Engine::SceneObject* Build() {
  const Assets& assets = TheAssets();
  Engine::SceneObject* root = Engine::SceneObject::Create(std::string(CityDiorama::kKey));
  root->transform().SetLocalEulerAngles(kRestEuler);
  std::vector<Game::DioramaRoad3DDisplay::RendererInfos> infos;
  for (std::size_t i = 0; i < kParts.size(); ++i) {
    Engine::SceneObject* part = Engine::SceneObject::Create(kParts[i].name);
    part->transform().SetParent(&root->transform(), false);
    // Set in the root's space, so the root's tilt carries the whole model.
    part->transform().SetLocalPosition(kParts[i].center);
    part->AddComponent<Engine::MeshFilter>()->SetSharedMesh(assets.meshes[i]);
    auto* renderer = part->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterials({assets.materials[i]});
    // Keeps the coloured materials beside the renderer, so they are still known while grey is
    // shown.
    infos.push_back({renderer, renderer->sharedMaterials()});
  }
  auto* display = root->AddComponent<Game::DioramaRoad3DDisplay>();
  display->m_GreyMat = assets.grey;
  display->m_RendererInfos = std::move(infos);
  return root;
}

}  // namespace

void CityDiorama::Register() { Engine::Templates::Register(std::string(kKey), Build); }

}  // namespace Content
