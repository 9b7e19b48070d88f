// A publisher module's letter spawn point and level controller, carried without their logic:
// every operation does nothing or answers zero.
#pragma once

#include <string_view>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Vector.h"

namespace Zentor::Letters {

struct LetterSpawnPointModel {
  static constexpr std::string_view kFullName = "Zentor.Letters.LetterSpawnPointModel";

  Engine::Vector3 centre;
  Engine::Vector3 size;

  Engine::Vector3 Centre() const { return Engine::Vector3::zero(); }
  Engine::Vector3 Size() const { return Engine::Vector3::zero(); }
  static Engine::Vector3 Abs(Engine::Vector3 /*value*/) { return Engine::Vector3::zero(); }
};

class LetterLevelController : public Engine::Behaviour {
  ENGINE_COMPONENT("Zentor.Letters.LetterLevelController")

 public:
  void StartLevel() {}
  void EndLevel() {}
  LetterSpawnPointModel* GetSpawnPoint(int /*index*/) const { return nullptr; }
};

}  // namespace Zentor::Letters
