#include "Content/GameTemplates.h"

#include "Content/Maps/CityDiorama.h"
#include "Content/Maps/MapBuilder.h"
#include "Content/Props/PropTemplates.h"
#include "Content/Skins/SkinCatalogue.h"
#include "Content/UI/CellTemplates.h"
#include "Content/UI/QuitPopupTemplate.h"
#include "Content/Vortel/VortelTemplates.h"
#include "Shared/View/ParentControl/ParentControlTemplates.h"

namespace Content {

void GameTemplates::Register() {
  PropTemplates::Register();
  MapBuilder::RegisterCity();
  CityDiorama::Register();
  QuitPopupTemplate::Register();
  Shared::View::ParentControl::ParentControlTemplates::Register();
  SkinCatalogue::Register();
  CellTemplates::Register();
  VortelTemplates::Register();
}

}  // namespace Content
