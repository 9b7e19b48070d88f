/*
 * Subscribes to locale changes while enabled and translates on enabling, so a change missed while
 * disabled is caught up.
 */
#include "Platform/Engine/LocalizedBehaviour.h"

#include "Platform/Engine/Localization.h"

namespace Engine {

void LocalizedBehaviour::OnEnable() {
  _localeChanged = Localization::localeChanged().Scoped([this](const std::string&) { UpdateTranslation(); });
  UpdateTranslation();
}

void LocalizedBehaviour::OnDisable() { _localeChanged.Reset(); }

}  // namespace Engine
