/*
 * Keeps one instance across scene loads, sets the player's starting skin and draws random names
 * and skins. Awake settles which instance stays; Start then fills the tag list, so
 * GetRandomPlayerName has nothing to draw from before it. The player's name lives in the stored
 * preferences alone, while the current skin is also held in memory.
 */
#include "Scripts/View/Legacy/Customization.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Prefs.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Scene.h"
#include "UtilityFramework/Extensions/StringExtension.h"

namespace Game {

namespace {

// The player's skin is the second one listed.
constexpr std::size_t kPlayerSkinSlot = 1;

}  // namespace

void Customization::ResetStatics() {
  Instance().Reset();
  OnLastPlayerSkinLoaded() = nullptr;
}

void Customization::Awake() {
  Engine::Scene::DontDestroyOnLoad(&sceneObject());
  // The return matters: without it the slot would pass to an object that is being destroyed.
  if (Customization* existing = Instance().Get(); existing && existing != this) {
    Engine::Destroy(&sceneObject());
    return;
  }
  Instance() = this;
}

void Customization::Start() {
  gamerTagsList =
      gamerTagsTextFile ? StringExtension::Split(gamerTagsTextFile->text, "\n") : std::vector<std::string>{};
  // The slot is index 1, so a list of one skin is already too short, and the handler is not
  // called.
  if (skins.size() <= kPlayerSkinSlot) {
    Engine::Log::Warning("[Customization] fewer than two skins: the player's skin stays empty");
    return;
  }
  _playerSkin2 = skins[kPlayerSkinSlot];
  if (const auto& handler = OnLastPlayerSkinLoaded()) handler(_playerSkin2);
}

void Customization::SkinSelectedCallback(const Skin2& skin) {
  _playerSkin2 = skin;
  int index = 0;
  // Compares sprite pointers, so a copied skin still matches as long as it shares the same sprite
  // object.
  for (std::size_t i = 0; i < skins.size(); ++i)
    if (skins[i].sprite == skin.sprite) {
      index = static_cast<int>(i);
      break;
    }
  Engine::Prefs::SetInt(kPlayerSkinIndexKey, index);
}

void Customization::PlayerNameChangedCallback(const std::string& name) {
  Engine::Prefs::SetString(kPlayerNameKey, name);
}

std::string Customization::GetMainPlayerName() const { return Engine::Prefs::GetString(kPlayerNameKey); }

std::string Customization::GetRandomPlayerName() const {
  if (gamerTagsList.empty()) return {};
  const auto& tag =
      gamerTagsList[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(gamerTagsList.size())))];
  // Splitting at the line feed leaves the carriage return in place: the four characters "Bob\r"
  // become "Bob".
  return tag.empty() ? std::string{} : tag.substr(0, tag.size() - 1);
}

Skin2 Customization::GetRandomSkin() const {
  if (skins.empty()) return {};
  return skins[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(skins.size())))];
}

}  // namespace Game
