/*
 * Sends InMobi one GDPR update and then the US-privacy string, both through a shared bridge
 * object.
 */
#include "Shared/Service/Ump/Handlers/InMobiUmpValueSyncHandler.h"

#include "Shared/Service/Ump/Handlers/Android/AndroidInMobi.h"
#include "Shared/Utilities/SharedLogTag.h"
#include "Shared/Utils/SharedLogger.h"

namespace Shared::Service::Ump::Handlers {

// The bridge object is created on first use, and callers see it only as ISharedInMobi.
ISharedInMobi& InMobiUmpValueSyncHandler::InMobi() {
  static Android::AndroidInMobi inMobi;
  return inMobi;
}

void InMobiUmpValueSyncHandler::Handle(const Entity::Ump::UmpEntity& e) {
  SHARED_LOG_JSON_TAGGED(Utilities::SharedLogTag::UmpNInMobi, "sync", "gdpr", e.GdprApplies, "usPrivacy",
                         e.UsPrivacyString);
  // There is no early return on GdprApply: the "gdpr" entry itself tells InMobi whether GDPR
  // applies.
  InMobi().UpdateGdprConsent({
      {"gdpr_consent_available", true},
      {"gdpr", e.GdprApplies},
      {"gdpr_consent", e.TcString},
  });
  InMobi().SetUSPrivacyString(e.UsPrivacyString);
}

}  // namespace Shared::Service::Ump::Handlers
