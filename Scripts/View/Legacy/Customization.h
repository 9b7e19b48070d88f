// The player's look and name of the earlier design: a list of skins, a file of gamer tags to draw
// bot names from, and the player's chosen skin and name in the stored preferences. One instance
// lives across scene loads; a later one destroys its own object.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Vector.h"

namespace Game {

struct Skin2 {
  Engine::Color color = Engine::Color::white();
  std::shared_ptr<Engine::Sprite> sprite;
  std::shared_ptr<Engine::Sprite> icon;
  Engine::Vector3 localPosition;
  Engine::Vector3 localScale = Engine::Vector3::one();
  int price = 0;
};

class Customization : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.Customization")

 public:
  static constexpr std::string_view kPlayerSkinIndexKey = "PlayerSkinIndex";
  static constexpr std::string_view kPlayerNameKey = "PlayerName";

  static Customization* instance() { return Instance().Get(); }
  // Told the player's skin once the instance has started.
  static std::function<void(const Skin2&)>& OnLastPlayerSkinLoaded() {
    static std::function<void(const Skin2&)> handler;
    return handler;
  }
  // For tests: forgets the instance and the handler.
  static void ResetStatics();

  std::vector<Skin2> skins;
  std::shared_ptr<Engine::TextAsset> gamerTagsTextFile;
  std::vector<std::string> gamerTagsList;

  // Keeps the skin and stores the index of the first listed skin with its sprite (0 when none).
  void SkinSelectedCallback(const Skin2& skin);
  void PlayerNameChangedCallback(const std::string& name);
  std::string GetMainPlayerName() const;
  // A uniformly drawn tag without its last character (the line's carriage return); empty when
  // there are no tags or the tag drawn is empty.
  std::string GetRandomPlayerName() const;
  // A uniformly drawn skin; an empty one when there are none.
  Skin2 GetRandomSkin() const;
  const Skin2& GetMainPlayerSkin() const { return _playerSkin2; }
  const std::vector<Skin2>& GetSkins() const { return skins; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  static Engine::Ref<Customization>& Instance() {
    static Engine::Ref<Customization> slot;
    return slot;
  }

  Skin2 _playerSkin2;
};

}  // namespace Game
