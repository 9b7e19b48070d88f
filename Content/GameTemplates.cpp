/*
 * Fills the engine's template table by calling the registration of each family of content in turn.
 * It holds no state and reports nothing back, so a family left out shows up only when one of its
 * keys is loaded.
 */
#include "Content/GameTemplates.h"

#include "Content/Maps/CityDiorama.h"
#include "Content/Maps/MapBuilder.h"
#include "Content/Props/PropTemplates.h"
#include "Content/Skins/SkinCatalogue.h"
#include "Content/UI/BoosterPopupTemplates.h"
#include "Content/UI/CellTemplates.h"
#include "Content/UI/CoverTemplates.h"
#include "Content/UI/QuitPopupTemplate.h"
#include "Content/UI/RatingPopupTemplates.h"
#include "Content/UI/SettingPopupTemplates.h"
#include "Content/Vortel/VortelTemplates.h"
#include "Shared/View/ParentControl/ParentControlTemplates.h"

namespace Content {

void GameTemplates::Register() {
  PropTemplates::Register();
  // The city's props are looked up when the map is built.
  MapBuilder::RegisterCity();
  CityDiorama::Register();
  QuitPopupTemplate::Register();
  Shared::View::ParentControl::ParentControlTemplates::Register();
  SkinCatalogue::Register();
  CellTemplates::Register();
  VortelTemplates::Register();
  CoverTemplates::Register();
  BoosterPopupTemplates::Register();
  SettingPopupTemplates::Register();
  RatingPopupTemplates::Register();
}

}  // namespace Content
