/*
 * Requests a display bid for an interstitial unit and returns at once with an operation that the
 * request's callbacks finish later. A win is handed over by ApsBid, and either of the two failure
 * events fails the operation.
 */
#include "Shared/Service/Ads/SharedLevelPlay/FS/ApsStaticFetcher.h"

#include <string>

#include "Platform/Sdk/Aps/Aps.h"
#include "Shared/Service/Aps/ApsBid.h"

namespace Shared::Service::Ads::SharedLevelPlay::FS {

using Aps::ApsBid;

std::shared_ptr<Core::Async::IAsyncOperation<>> ApsStaticFetcher::Handle(Entity::Ads::ApsInterstitialConfig config) {
  auto operation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  // Without a slot there is nothing to request, so the caller gets an operation that has already
  // failed.
  if (config.StaticSlotId.empty()) {
    operation->Fail("string.IsNullOrEmpty(config.StaticSlotId)");
    return operation;
  }
  Sdk::Aps::APSInterstitialAdRequest request(config.StaticSlotId,
                                             Sdk::Aps::AdNetworkInfo(Sdk::Aps::ApsAdNetwork::LEVEL_PLAY));
  // The privacy target has to be on the request before LoadAd sends it.
  ApsBid::PutUsPrivacyTarget(request, _usPrivacyStringRepository);
  ApsBid::OnWinHandOver(request, config.StaticSlotId, &Sdk::Aps::APSMediationUtils::GetInterstitialNetworkData,
                        operation);
  // The handlers share ownership of the operation, so it lives on after Handle returns. Both are
  // attached before LoadAd, so no early failure is missed.
  request.onFailedWithError.Subscribe(
      [operation](const Sdk::Aps::AdError& error) { operation->Fail(ApsBid::ErrorText(error)); });
  request.onFailed.Subscribe([operation](const std::string& message) { operation->Fail(message); });
  request.LoadAd();
  return operation;
}

}  // namespace Shared::Service::Ads::SharedLevelPlay::FS
