/*
 * Reads skins of the catalogue from JSON and derives a skin's secondary colours from its main one.
 * from_json fills a fresh object field by field, passing colours and the rotation through
 * ReadFloats and the model through ReadModel, and hands it over only once the reads have
 * succeeded. Errors raised under a colour, vector or model key are rethrown with that key added,
 * so they carry the place of the bad value.
 */
#include "Scripts/View/Skin/SkinParameters.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "Platform/Engine/Rendering/SpriteJson.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Templates.h"

namespace Game {

// mainColor is only read, so repeated calls give the same result: a channel of 0.5 becomes 0.4 in
// offsetColor, 0.25 in shadowColor and 0.65 in triangleDirectionColor.
void SkinParameters::FillColorsFromMainColor() {
  offsetColor = mainColor * 0.8f;
  shadowColor = mainColor * 0.5f;
  rankingColor = mainColor * 1.2f;
  botRankingColor = mainColor * 0.9f;
  xpCircleColor = mainColor * 1.1f;
  triangleDirectionColor = mainColor * 1.3f;
  skinColor = mainColor;
}

namespace {

using Engine::Json;

// An object of float members by name: {"r","g","b","a"} for a colour, {"x","y","z"} for a vector.
void ReadFloats(const Engine::JsonValue& j, std::string_view key,
                std::initializer_list<std::pair<std::string_view, float*>> members) {
  auto it = j.find(key);
  // A missing key leaves the members as they were, while an explicit null is not an object and
  // throws.
  if (it == j.end()) return;
  try {
    // Thrown inside the try so that the catch below adds the key to this error too.
    if (!it->is_object()) throw Engine::JsonError("expected an object, got " + Json::KindName(*it));
    for (const auto& [name, member] : members) Json::ReadIfPresent(*it, name, *member);
  } catch (const Engine::JsonError& e) {
    throw e.Under(key);
  }
}

// Channels are optional one by one: {"r": 0.5} read over the default white gives 0.5, 1, 1, 1.
void ReadColor(const Engine::JsonValue& j, std::string_view key, Engine::Color& c) {
  ReadFloats(j, key, {{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}});
}

void ReadModel(const Engine::JsonValue& j, Engine::Ref<Game::Skin>& model) {
  auto it = j.find("skinPrefab");
  if (it == j.end() || it->is_null()) return;
  std::string path;
  try {
    Engine::Json::Read(*it, path);
  } catch (const Engine::JsonError& e) {
    throw e.Under("skinPrefab");
  }
  Engine::SceneObject* prototype = Engine::Templates::Load(path);
  Game::Skin* skin = prototype ? prototype->GetComponent<Game::Skin>() : nullptr;
  // This error names its key itself, since it is thrown outside the try that adds it.
  if (!skin) throw Engine::JsonError("skinPrefab", "no skin template at '" + path + "'");
  model = skin;
}

}  // namespace

void from_json(const Engine::JsonValue& j, std::shared_ptr<SkinParameters>& skin) {
  if (j.is_null()) {
    skin.reset();
    return;
  }
  if (!j.is_object()) throw Engine::JsonError("expected an object, got " + Engine::Json::KindName(j));
  // Reading into a new object keeps the caller's skin unchanged when a later read throws.
  auto read = std::make_shared<SkinParameters>();
  Json::ReadIfPresent(j, "skinIndex", read->skinIndex);
  Json::ReadIfPresent(j, "id", read->id);
  Json::ReadIfPresent(j, "skinIcon", read->skinIcon);
  ReadModel(j, read->skinPrefab);
  Json::ReadIfPresent(j, "vortelName", read->vortelName);
  Json::ReadIfPresent(j, "skinType", read->skinType);
  ReadColor(j, "mainColor", read->mainColor);
  ReadColor(j, "offsetColor", read->offsetColor);
  ReadColor(j, "shadowColor", read->shadowColor);
  ReadColor(j, "rankingColor", read->rankingColor);
  ReadColor(j, "botRankingColor", read->botRankingColor);
  ReadColor(j, "xpCircleColor", read->xpCircleColor);
  ReadColor(j, "triangleDirectionColor", read->triangleDirectionColor);
  ReadColor(j, "skinColor", read->skinColor);
  Json::ReadIfPresent(j, "xpCircleScale", read->xpCircleScale);
  Json::ReadIfPresent(j, "xpCircleLayer", read->xpCircleLayer);
  Json::ReadIfPresent(j, "enableRotation", read->enableRotation);
  Engine::Vector3& rotation = read->startRotation;
  ReadFloats(j, "startRotation", {{"x", &rotation.x}, {"y", &rotation.y}, {"z", &rotation.z}});
  Json::ReadIfPresent(j, "triangleDirectionOffset", read->triangleDirectionOffset);
  Json::ReadIfPresent(j, "storeID", read->storeID);
  Json::ReadIfPresent(j, "isDefaultSkin", read->isDefaultSkin);
  Json::ReadIfPresent(j, "isAvailableForBots", read->isAvailableForBots);
  Json::ReadIfPresent(j, "isNewAchievementsFeature", read->isNewAchievementsFeature);
  Json::ReadIfPresent(j, "isExtraSkin", read->isExtraSkin);
  skin = std::move(read);
}

}  // namespace Game
