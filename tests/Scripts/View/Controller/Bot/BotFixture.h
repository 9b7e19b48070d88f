// Bots on hand-built vortels: the level played, the AI-bot switch in the container (off unless a
// test turns it on), and props that stay where they are put.
#pragma once

#include <memory>
#include <string>

#include "../Vortel/VortelFixture.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Scripts/Define/Layers.h"
#include "Scripts/Service/AIBot/IAIBotService.h"
#include "Scripts/View/Manager/LevelManager.h"

namespace TestSupport {

class SwitchedAIBot final : public Service::AIBot::IAIBotService {
 public:
  bool on = false;
  bool IsValidate() override { return on; }
};

class BotTest : public VortelTest {
 protected:
  void SetUp() override {
    VortelTest::SetUp();
    Game::LevelManager::ResetInstance();
    Game::LevelManager::I()->SetLevelState(Game::ELevelState::PLAYING);
    container.BindInstance<SwitchedAIBot, Service::AIBot::IAIBotService>(aiBot, "AIBot");
  }

  // A bot vortel of `level` at `position` with the steering T, released to move.
  template <class T>
  T* Bot(int level, Engine::Vector3 position = {}) {
    VortelParts p = MakeVortel(false, position);
    p.vortel->SetLevel(level, false, 0.0f);
    auto* steering = p.vortel->sceneObject().template AddComponent<T>();
    steering->eatableObjectsMask = Game::LayersMask::ON_GROUND;
    steering->SetCanMove(true);
    return steering;
  }

  // A prop on the ground layer whose kinematic body keeps it in place.
  static Game::FallingObject* Prop(Engine::Vector3 position, int botRequirement = 1) {
    Game::FallingObject* prop = MakeProp(1, botRequirement, position);
    prop->sceneObject().AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    return prop;
  }

  std::shared_ptr<SwitchedAIBot> aiBot = std::make_shared<SwitchedAIBot>();
};

}  // namespace TestSupport
