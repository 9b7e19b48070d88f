/*
 * Asks Amazon for a banner bid and passes a won bid on to the ironSource mediation. RequestBanner
 * returns a pending operation at once, and the request's callbacks settle it later. WaitForBid
 * lets a routine hold its ad load until then, but only for a limited time.
 */
#include "Shared/Service/Aps/ApsBid.h"

#include <fmt/format.h>

#include <utility>

#include "Platform/Engine/Time.h"
#include "Platform/Sdk/Ads/IronSource.h"

namespace Shared::Service::Aps {

void ApsBid::PutUsPrivacyTarget(Sdk::Aps::APSAdRequest& request,
                                const Repository::Ump::UsPrivacyStringRepository* repository) {
  if (!repository) return;
  const std::string usPrivacy = repository->Get();
  // With no stored string the target is left out altogether, not sent empty.
  if (!usPrivacy.empty()) request.PutCustomTarget("us_privacy", usPrivacy);
}

std::string ApsBid::ErrorText(const Sdk::Aps::AdError& error) {
  return fmt::format("{0} - {1}", error.GetCode(), error.GetMessage());
}

// The handler runs after this call has returned, so it owns its slot id and shares ownership of
// the operation.
void ApsBid::OnWinHandOver(Sdk::Aps::APSAdRequest& request, std::string slotId, NetworkData networkData,
                           std::shared_ptr<Core::Async::SharedAsyncOperation<>> operation) {
  request.onSuccess.Subscribe(
      [slotId = std::move(slotId), networkData, operation = std::move(operation)](const Sdk::Aps::AdResponse& r) {
        // The mediation must have the bid before Success, since whoever waits on the operation may
        // load the ad right after it.
        Sdk::Ads::IronSource::Agent().setNetworkData(Sdk::Aps::APSMediationUtils::APS_IRON_SOURCE_NETWORK_KEY,
                                                     networkData(slotId, r));
        operation->Success();
      });
}

std::shared_ptr<Core::Async::IAsyncOperation<>> ApsBid::RequestBanner(
    int width, int height, const std::string& slotId, const Repository::Ump::UsPrivacyStringRepository* repository) {
  auto operation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  Sdk::Aps::APSBannerAdRequest request(width, height, slotId,
                                       Sdk::Aps::AdNetworkInfo(Sdk::Aps::ApsAdNetwork::LEVEL_PLAY));
  PutUsPrivacyTarget(request, repository);
  // A failure can arrive through either event, so both settle the operation; with one left out,
  // such a failure would keep it pending.
  request.onFailed.Subscribe([operation](const std::string& message) { operation->Fail(message); });
  request.onFailedWithError.Subscribe(
      [operation](const Sdk::Aps::AdError& error) { operation->Fail(ErrorText(error)); });
  OnWinHandOver(request, slotId, &Sdk::Aps::APSMediationUtils::GetBannerNetworkData, operation);
  // Comes last, once every handler is attached, so no result can arrive unheard.
  request.LoadAd();
  return operation;
}

// The deadline is fixed here in real time, so a paused or slowed game clock does not stretch it:
// called at 12.0 with 5 seconds, the wait ends at 17.0 at the latest. A null bid ends it on the
// first check. The end does not tell a finished bid from a time-out, and a late bid is not
// cancelled.
Engine::WaitUntil ApsBid::WaitForBid(std::shared_ptr<Core::Async::IAsyncOperation<>> bid, float seconds) {
  const double deadline = Engine::Time::realtimeSinceStartupAsDouble() + seconds;
  return Engine::WaitUntil{[bid = std::move(bid), deadline] {
    return !bid || bid->IsComplete() || Engine::Time::realtimeSinceStartupAsDouble() >= deadline;
  }};
}

}  // namespace Shared::Service::Aps
