// One skin of the catalogue: its id and index, icon, model template, type, authoring colours and
// flags. The vortel reads the model, the direction triangle's colour and offset; the screens read
// the icon; the other values are carried as data.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/Vector.h"
#include "Scripts/View/Skin/ESkinType.h"
#include "Scripts/View/Skin/Skin.h"

namespace Game {

class SkinParameters {
 public:
  static constexpr std::string_view kFullName = "Game.SkinParameters";

  // Bot i wears the bot skin whose index is i.
  int skinIndex = 0;
  // The key in the profile and in every lookup.
  std::string id;
  std::shared_ptr<Engine::Sprite> skinIcon;
  // The Skin on the model template's prototype; the vortel instantiates it.
  Engine::Ref<Skin> skinPrefab;
  std::string vortelName;
  ESkinType skinType = ESkinType::Free;

  Engine::Color mainColor = Engine::Color::white();
  Engine::Color offsetColor = Engine::Color::white();
  Engine::Color shadowColor = Engine::Color::white();
  Engine::Color rankingColor = Engine::Color::white();
  Engine::Color botRankingColor = Engine::Color::white();
  Engine::Color xpCircleColor = Engine::Color::white();
  Engine::Color triangleDirectionColor = Engine::Color::white();
  Engine::Color skinColor = Engine::Color::white();

  float xpCircleScale = 1.0f;
  int xpCircleLayer = 0;
  bool enableRotation = true;
  Engine::Vector3 startRotation{};
  // Local z of the vortel's direction triangle.
  float triangleDirectionOffset = 0.82f;

  std::string storeID;
  bool isDefaultSkin = false;
  bool isAvailableForBots = true;
  bool isNewAchievementsFeature = false;
  bool isExtraSkin = false;

  // An authoring aid: derives the other colours from mainColor, all four channels times a fixed
  // factor each.
  void FillColorsFromMainColor();
};

// The asset form of a skin, as the skin configuration stores it: the fields by name (missing
// ones keep their defaults), colours as {"r","g","b","a"}, vectors as {"x","y","z"}, the icon as
// a sprite and the model as its template path (null for none). Throws Engine::JsonError on a
// value of the wrong type or a path no template answers. Found by argument-dependent lookup.
void from_json(const Engine::JsonValue& j, std::shared_ptr<SkinParameters>& skin);

}  // namespace Game
