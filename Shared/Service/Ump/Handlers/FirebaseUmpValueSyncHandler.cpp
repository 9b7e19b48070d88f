/*
 * Derives four Firebase consent settings from purposes 1, 3, 4 and 7 of the purpose text and sends
 * them in a single SetConsent call.
 */
#include "Shared/Service/Ump/Handlers/FirebaseUmpValueSyncHandler.h"

#include <array>
#include <map>

#include "Platform/Sdk/Firebase/Analytics.h"
#include "Shared/Utilities/SharedLogTag.h"
#include "Shared/Utils/SharedLogger.h"

namespace Shared::Service::Ump::Handlers {

using Sdk::Firebase::ConsentStatus;
using Sdk::Firebase::ConsentType;

void FirebaseUmpValueSyncHandler::Handle(const Entity::Ump::UmpEntity& e) {
  if (!e.GdprApply()) return;
  // purposes[n] is purpose n (1-based); one the text does not reach counts as 0.
  std::array<int, kPurposeCount + 1> purposes{};
  // Purpose n is character n - 1, and subtracting '0' turns the digit into a number. "1010" sets
  // purposes 1 and 3 to 1 and leaves the rest 0; characters after the eleventh are ignored.
  for (std::size_t n = 1; n <= kPurposeCount && n <= e.PurposeConsents.size(); ++n)
    purposes[n] = e.PurposeConsents[n - 1] - '0';
  auto status = [](bool denied) { return denied ? ConsentStatus::Denied : ConsentStatus::Granted; };
  // A setting that names two purposes needs both. "1010" grants the two storage settings but
  // denies AdUserData (7 is 0) and AdPersonalization (4 is 0); an empty text denies all four.
  const std::map<ConsentType, ConsentStatus> consent = {
      {ConsentType::AdStorage, status(purposes[1] == 0)},
      {ConsentType::AnalyticsStorage, status(purposes[1] == 0)},
      {ConsentType::AdUserData, status(purposes[1] == 0 || purposes[7] == 0)},
      {ConsentType::AdPersonalization, status(purposes[3] == 0 || purposes[4] == 0)},
  };
  SHARED_LOG_JSON_TAGGED(Utilities::SharedLogTag::UmpNFirebase, "SetConsent", "purposes", e.PurposeConsents);
  Sdk::Firebase::FirebaseAnalytics::SetConsent(consent);
}

}  // namespace Shared::Service::Ump::Handlers
