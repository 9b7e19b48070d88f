// The skin catalogue: the model templates, registered by path "Skins/<id>", and the skin
// descriptions of the scene's SkinManager in its four lists:
// - player skins in shop order, all Free: "default_0" (the starting skin), then the rest, among
//   them "poke_ball" and "ginger_cat" (the skin reward's fallbacks);
// - the seasonal bundle (Bundle skins, store key "halloweenskin2025"), listed in the shop once owned;
// - the chaos skin "slime_default_0", with the point it pulls props to and its transfiguration;
// - one bot skin for each bot index 1 to 6.
// Every model has a Skin at its root with an animator of the parameters "Eat", "Speed" and "End",
// resize listeners on its rim, tube and sparkles, and particle systems (sparkles, a swallow burst).
#pragma once

#include <string>
#include <string_view>

#include "Scripts/View/Manager/SkinManager.h"

namespace Content {

class SkinCatalogue {
 public:
  struct Lists {
    Game::SkinManager::SkinList playerSkins;
    Game::SkinManager::SkinList slimeSkins;
    Game::SkinManager::SkinList botSkins;
    Game::SkinManager::SkinList halloweenSkins2025;
  };

  // "Skins/" + id.
  static std::string ModelPath(std::string_view id);
  // The model templates. Process-wide, like every template.
  static void Register();
  // The descriptions, each with its model's prototype (so after Register, within a runtime).
  static Lists Build();
  // The scene's manager, on an object "SkinManager", given the four lists before it wakes; it
  // takes its dependencies from the container as it wakes, so the installer must have run.
  static Game::SkinManager* CreateSkinManager();
};

}  // namespace Content
