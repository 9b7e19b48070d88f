/*
 * Builds the player's and the bots' vortels with one function, where a flag picks the name, the
 * tag and the steering component. The colliders hang under a Size transform, while the visuals
 * hang from the root. The child objects come first, then the Vortel component, and last its
 * references are filled with the parts made on the way. Each registered key is bound to one value
 * of the flag.
 */
#include "Content/Vortel/VortelTemplates.h"

#include <string>

#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/UI/Text.h"
#include "Scripts/Define/Layers.h"
#include "Scripts/Define/Tags.h"
#include "Scripts/View/Controller/Bot/BotTimerBest.h"
#include "Scripts/View/Controller/Vortel/Vortel.h"
#include "Scripts/View/Controller/Vortel/VortelJoystickController.h"

namespace Content {

namespace {

using Engine::Vector3;

// Parenting without keeping the world pose leaves the child's local values as they are, so the
// position given next is read in the parent's space.
Engine::SceneObject* Child(Engine::Transform& parent, const std::string& name, Vector3 localPosition = {}) {
  Engine::SceneObject* child = Engine::SceneObject::Create(name);
  child->transform().SetParent(&parent, false);
  child->transform().SetLocalPosition(localPosition);
  return child;
}

// A box trigger or wall under the size transform: x and z in units of the vortel's size, y in
// world units from bottom to top.
Engine::SceneObject* Box(Engine::Transform& parent, const std::string& name, float x, float z, float width, float depth,
                         float bottom, float top, bool trigger) {
  // The object sits halfway between bottom and top, and the collider is centred on it. For the
  // swallow trigger, from -6 to 1, that gives a centre at -2.5 and a height of 7.
  Engine::SceneObject* object = Child(parent, name, {x, (bottom + top) / 2, z});
  auto* box = object->AddComponent<Engine::BoxCollider>();
  box->SetSize({width, top - bottom, depth});
  box->SetIsTrigger(trigger);
  return object;
}

Engine::SceneObject* BuildVortel(bool isMainPlayer) {
  using T = VortelTemplates;
  Engine::SceneObject* root = Engine::SceneObject::Create(isMainPlayer ? "PlayerVortel" : "BotVortel");
  root->SetTag(std::string(isMainPlayer ? Game::Tags::PLAYER : Game::Tags::UNTAGGED));
  auto* body = root->AddComponent<Engine::Rigidbody>();
  // A kinematic body is moved by code and not by forces or collisions, so the props it pushes
  // cannot push it back.
  body->SetIsKinematic(true);
  body->SetUseGravity(false);

  // Children first, so the Vortel finds them when it wakes.
  Engine::Transform& r = root->transform();
  Engine::SceneObject* size = Child(r, "Size");
  Engine::Transform& s = size->transform();
  Engine::SceneObject* swallow =
      Box(s, "SwallowTrigger", 0, 0, T::kOpening, T::kOpening, T::kTriggerBottomY, T::kTriggerTopY, true);
  swallow->SetTag(std::string(Game::Tags::VORTEL_TRIGGER));
  // Below the ground the trigger is as wide as the pipe, so what the pipe carries stays in it.
  auto* below = swallow->AddComponent<Engine::BoxCollider>();
  // The centre is relative to the swallow object, which already sits at -2.5. The wide box has its
  // middle at (-6 - 0.05) / 2 = -3.025, so the offset is -0.525; with a height of 5.95 it runs
  // from -6 to -0.05. Dropping the second term would move it down by 2.5.
  below->SetCenter({0, (T::kTriggerBottomY + T::kPipeTopY) / 2 - (T::kTriggerBottomY + T::kTriggerTopY) / 2, 0});
  below->SetSize({T::kPipeInside, T::kPipeTopY - T::kTriggerBottomY, T::kPipeInside});
  below->SetIsTrigger(true);
  auto* trigger = swallow->AddComponent<Game::VortelTrigger>();
  trigger->references.layerOnExit = "OnGround";
  Engine::SceneObject* core = Box(s, "Core", 0, 0, T::kOpening, T::kOpening, -0.5f, 0.5f, true);
  auto* vortelCore = core->AddComponent<Game::VortelCore>();

  // Distance from the centre to the middle of a wall: 0.95 + 0.05 = 1.0, which puts the inner face
  // at 0.95 and the outer at 1.05. Each wall is 1.9 + 0.2 = 2.1 long, so neighbours overlap in the
  // corners and leave no gap.
  const float half = T::kPipeInside / 2 + T::kPipeWall / 2;
  const float across = T::kPipeInside + 2 * T::kPipeWall;
  std::vector<Engine::Ref<Engine::SceneObject>> colliders;
  colliders.emplace_back(Box(s, "PipeWallRight", half, 0, T::kPipeWall, across, T::kPipeBottomY, T::kPipeTopY, false));
  colliders.emplace_back(Box(s, "PipeWallLeft", -half, 0, T::kPipeWall, across, T::kPipeBottomY, T::kPipeTopY, false));
  colliders.emplace_back(Box(s, "PipeWallFront", 0, half, across, T::kPipeWall, T::kPipeBottomY, T::kPipeTopY, false));
  colliders.emplace_back(Box(s, "PipeWallBack", 0, -half, across, T::kPipeWall, T::kPipeBottomY, T::kPipeTopY, false));
  // Half a unit high, from -3.5 to -3, so it lies inside the pipe, which ends at -4. The
  // PipeBottom trigger below runs from -4.75 to -4.25, so a falling prop meets this one first.
  Engine::SceneObject* slimeCore =
      Box(s, "SlimeCore", 0, 0, T::kPipeInside, T::kPipeInside, T::kSlimeCoreY - 0.25f, T::kSlimeCoreY + 0.25f, true);
  slimeCore->SetTag(std::string(Game::Tags::SLIME_CORE));
  colliders.emplace_back(slimeCore);
  Engine::SceneObject* pipeBottom = Box(s, "PipeBottom", 0, 0, T::kPipeInside, T::kPipeInside,
                                        T::kPipeBottomTriggerY - 0.25f, T::kPipeBottomTriggerY + 0.25f, true);
  pipeBottom->SetTag(std::string(Game::Tags::PIPE_BOTTOM));
  colliders.emplace_back(pipeBottom);

  // These hang from the root and not from Size, so they do not take on its scale. Of them, only
  // Skin and Models are listed among the size transforms further down.
  Engine::SceneObject* skinAnchor = Child(r, "Skin");
  Engine::SceneObject* models = Child(r, "Models");
  Engine::SceneObject* powerUps = Child(r, "PowerUps");
  Engine::SceneObject* buffs = Child(r, "Buffs");
  Engine::SceneObject* pseudo = Child(r, "Pseudo", {0, 2, 0});
  auto* nameText = Child(pseudo->transform(), "Name")->AddComponent<Engine::Text>();
  auto* levelText = Child(pseudo->transform(), "Level", {0, 0.5f, 0})->AddComponent<Engine::Text>();
  Engine::SceneObject* crownObject = Child(pseudo->transform(), "Crown", {0, 1, 0});
  auto* crown = crownObject->AddComponent<Game::VortelCrown>();
  crown->references.rotationSpeed = 90.0f;
  crown->references.crownTransform = &Child(crownObject->transform(), "CrownModel")->transform();
  // The crown starts hidden; its component and model are already in place for when the object is
  // made active.
  crownObject->SetActive(false);
  Engine::SceneObject* killParticles = Child(r, "KillParticles");
  auto* kill = killParticles->AddComponent<Engine::ParticleSystem>();
  auto* growth = Child(r, "GrowthVfx")->AddComponent<Engine::ParticleSystem>();
  Engine::SceneObject* direction = Child(r, "Direction");
  // The arrow lies 0.82 in front of its parent's origin, so turning Direction swings it around the
  // vortel's centre. The height of 0.05 keeps it just off the ground.
  auto* arrow = Child(direction->transform(), "Triangle", {0, 0.05f, 0.82f})->AddComponent<Engine::SpriteRenderer>();

  auto* vortel = root->AddComponent<Game::Vortel>();
  vortel->_isMainPlayer = isMainPlayer;
  if (isMainPlayer) {
    root->AddComponent<Game::VortelJoystickController>();
  } else {
    // With a start of 10 and a speed of 5, a search that stays empty for four seconds has grown to
    // a radius of 30.
    auto* steering = root->AddComponent<Game::BotTimerBest>();
    steering->eatableObjectsMask = Game::LayersMask::ON_GROUND;
    steering->minDetectionRadius = VortelTemplates::kBotMinDetectionRadius;
    steering->searchSpeed = VortelTemplates::kBotSearchSpeed;
  }
  vortel->betterEatingData = {5.0f, 10.0f, -2.0f, 5.0f};
  Game::Vortel::EditorReferences& refs = vortel->references;
  refs.powerUps = &powerUps->transform();
  refs.models = &models->transform();
  // Scaling Size scales the colliders with it: at a size of 3 the opening is 3 across and the pipe
  // 5.7 inside, while heights stay the same.
  refs.sizeTransforms = {&s, &skinAnchor->transform()};
  refs.sizeTransforms3D = {&models->transform()};
  // The list is moved out here, so it must not be used after this line.
  refs.colliderObjects = std::move(colliders);
  refs.triggerObjects = {swallow, core};
  refs.BuffsHolder = &buffs->transform();
  refs.pseudoObject = pseudo;
  refs.levelText = levelText;
  refs.nameText = nameText;
  refs.killParticlesTransform = &killParticles->transform();
  refs.killParticles = kill;
  refs.vortelTrigger = trigger;
  refs.vortelCore = vortelCore;
  refs.directionTransform = &direction->transform();
  refs.directionTriangleSprite = arrow;
  refs.skinTransform = &skinAnchor->transform();
  refs.growthVfx = growth;
  refs.crown = crown;
  return root;
}

}  // namespace

void VortelTemplates::Register() {
  Engine::Templates::Register(std::string(kPlayerKey), [] { return BuildVortel(true); });
  Engine::Templates::Register(std::string(kBotKey), [] { return BuildVortel(false); });
}

}  // namespace Content
