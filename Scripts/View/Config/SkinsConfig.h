// The skin configuration asset, loaded once from "Config/SkinsConfig": a list of skins in the
// asset form of SkinParameters. The scene's skin manager holds the catalogue the game plays with.
#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "Platform/Engine/Json.h"
#include "Scripts/View/Skin/SkinParameters.h"
#include "UtilityFramework/Singleton/ConfigAsset.h"

namespace Game {

class SkinsConfig final : public ConfigAsset<SkinsConfig> {
 public:
  static constexpr std::string_view kFullName = "Game.SkinsConfig";

  std::vector<std::shared_ptr<SkinParameters>> Skins;

  static constexpr auto JsonFields() { return std::tuple{Engine::Json::Field("Skins", &SkinsConfig::Skins)}; }
};

}  // namespace Game
