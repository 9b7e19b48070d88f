#include "Scripts/View/Skin/SkinParameters.h"

#include <string>
#include <string_view>

#include "Platform/Engine/Rendering/SpriteJson.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Templates.h"

namespace Game {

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

template <class T>
void ReadKey(const Engine::JsonValue& j, std::string_view key, T& out) {
  auto it = j.find(key);
  if (it == j.end()) return;
  try {
    Engine::Json::Read(*it, out);
  } catch (const Engine::JsonError& e) {
    throw e.Under(key);
  }
}

void ReadColor(const Engine::JsonValue& j, std::string_view key, Engine::Color& color) {
  auto it = j.find(key);
  if (it == j.end()) return;
  try {
    if (!it->is_object()) throw Engine::JsonError("expected an object, got " + Engine::Json::KindName(*it));
    ReadKey(*it, "r", color.r);
    ReadKey(*it, "g", color.g);
    ReadKey(*it, "b", color.b);
    ReadKey(*it, "a", color.a);
  } catch (const Engine::JsonError& e) {
    throw e.Under(key);
  }
}

void ReadVector(const Engine::JsonValue& j, std::string_view key, Engine::Vector3& v) {
  auto it = j.find(key);
  if (it == j.end()) return;
  try {
    if (!it->is_object()) throw Engine::JsonError("expected an object, got " + Engine::Json::KindName(*it));
    ReadKey(*it, "x", v.x);
    ReadKey(*it, "y", v.y);
    ReadKey(*it, "z", v.z);
  } catch (const Engine::JsonError& e) {
    throw e.Under(key);
  }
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
  auto read = std::make_shared<SkinParameters>();
  ReadKey(j, "skinIndex", read->skinIndex);
  ReadKey(j, "id", read->id);
  ReadKey(j, "skinIcon", read->skinIcon);
  ReadModel(j, read->skinPrefab);
  ReadKey(j, "vortelName", read->vortelName);
  ReadKey(j, "skinType", read->skinType);
  ReadColor(j, "mainColor", read->mainColor);
  ReadColor(j, "offsetColor", read->offsetColor);
  ReadColor(j, "shadowColor", read->shadowColor);
  ReadColor(j, "rankingColor", read->rankingColor);
  ReadColor(j, "botRankingColor", read->botRankingColor);
  ReadColor(j, "xpCircleColor", read->xpCircleColor);
  ReadColor(j, "triangleDirectionColor", read->triangleDirectionColor);
  ReadColor(j, "skinColor", read->skinColor);
  ReadKey(j, "xpCircleScale", read->xpCircleScale);
  ReadKey(j, "xpCircleLayer", read->xpCircleLayer);
  ReadKey(j, "enableRotation", read->enableRotation);
  ReadVector(j, "startRotation", read->startRotation);
  ReadKey(j, "triangleDirectionOffset", read->triangleDirectionOffset);
  ReadKey(j, "storeID", read->storeID);
  ReadKey(j, "isDefaultSkin", read->isDefaultSkin);
  ReadKey(j, "isAvailableForBots", read->isAvailableForBots);
  ReadKey(j, "isNewAchievementsFeature", read->isNewAchievementsFeature);
  ReadKey(j, "isExtraSkin", read->isExtraSkin);
  skin = std::move(read);
}

}  // namespace Game
