/*
 * Converts the US-privacy string to do-not-sell text and sets it on the mediation SDK's agent.
 */
#include "Shared/Service/Ump/Handlers/LevelPlayUmpValueSyncHandler.h"

#include "Platform/Sdk/Ads/IronSource.h"
#include "Shared/Service/Ads/SharedLevelPlay/LevelPlayExtensions.h"

namespace Shared::Service::Ump::Handlers {

void LevelPlayUmpValueSyncHandler::Handle(const Entity::Ump::UmpEntity& e) {
  // Where GDPR does not apply, the metadata stays as it was, whatever the US-privacy string says.
  if (!e.GdprApply()) return;
  using Ads::SharedLevelPlay::LevelPlayExtensions;
  LevelPlayExtensions::setMetaDataWithLog(Sdk::Ads::IronSource::Agent(), "do_not_sell",
                                          LevelPlayExtensions::ToDoNotSellString(e.UsPrivacyString));
}

}  // namespace Shared::Service::Ump::Handlers
