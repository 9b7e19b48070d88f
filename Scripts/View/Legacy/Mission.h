// A mission of the earlier design: a description, a threshold and reward, and a completion event.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Scripts/Define/UniqueObject.h"

namespace Game {

class Mission {
 public:
  static constexpr std::string_view kFullName = "Game.Mission";

  Engine::Event<Mission*> OnComplete;
  int achievementThreshold = 0;
  int awardedXp = 0;
  std::string description;
  std::shared_ptr<Engine::Sprite> icon;
  std::string uniqueObjectName;
  UniqueObject uniqueObjectTag = UniqueObject::None;

  // As the asset is enabled: the mission may be initialised again.
  void OnEnable() { _isInit = false; }
  // Once until the asset is enabled again.
  void Init();
  bool IsInit() const { return _isInit; }
  bool IsComplete() const { return _isComplete; }
  // Raises OnComplete when complete is true.
  void SetComplete(bool complete);
  Engine::EventToken AddCompletionListener(std::function<void(Mission*)> handler);
  void RemoveCompletionListener(Engine::EventToken token);

 private:
  bool _isInit = false;
  bool _isComplete = false;
};

}  // namespace Game
