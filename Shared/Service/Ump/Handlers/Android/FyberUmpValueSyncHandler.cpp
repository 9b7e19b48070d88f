/*
 * Passes the stored consent values on to Fyber through the handler's own AndroidFyber.
 */
#include "Shared/Service/Ump/Handlers/Android/FyberUmpValueSyncHandler.h"

#include "Shared/Utilities/SharedLogTag.h"
#include "Shared/Utils/SharedLogger.h"

namespace Shared::Service::Ump::Handlers::Android {

void FyberUmpValueSyncHandler::Handle(const Entity::Ump::UmpEntity& e) {
  // Where GDPR does not apply, not even the US-privacy string is sent, and values set earlier are
  // not cleared.
  if (!e.GdprApply()) return;
  SHARED_LOG_JSON_TAGGED(Utilities::SharedLogTag::UmpNFyber, "sync", "usPrivacy", e.UsPrivacyString);
  _fyber.SetGdprConsent(true);
  _fyber.SetGdprConsentString(e.TcString);
  _fyber.SetUsPrivacyString(e.UsPrivacyString);
}

}  // namespace Shared::Service::Ump::Handlers::Android
