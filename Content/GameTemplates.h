// Registers every object template the content builds: the prop templates, the city map under
// "CityMap", the city diorama under "CityDiorama", the quit popup under "UI/QuitPopup", the age
// gate's dialog and year cell, the skin models under "Skins/<id>", the cells of the half-time
// strip and of the skin list, and the player's and the bots' vortels under "Vortel/PlayerVortel"
// and "Vortel/BotVortel". Templates are process-wide; the app calls this once at start-up, and
// tests that load the content call it in their fixture.
#pragma once

namespace Content {

class GameTemplates {
 public:
  static void Register();
};

}  // namespace Content
