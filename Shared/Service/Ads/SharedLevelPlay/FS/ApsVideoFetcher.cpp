/*
 * Requests a video bid for an interstitial unit and returns an operation that the callbacks finish
 * later. A win goes through the same hand-over as the display bid, as interstitial network data.
 */
#include "Shared/Service/Ads/SharedLevelPlay/FS/ApsVideoFetcher.h"

#include "Platform/Sdk/Aps/Aps.h"
#include "Shared/Service/Aps/ApsBid.h"

namespace Shared::Service::Ads::SharedLevelPlay::FS {

using Aps::ApsBid;

std::shared_ptr<Core::Async::IAsyncOperation<>> ApsVideoFetcher::Handle(Entity::Ads::ApsInterstitialConfig config) {
  auto operation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  // An empty slot fails the operation before any request is made.
  if (config.VideoSlotId.empty()) {
    operation->Fail("string.IsNullOrEmpty(config.VideoSlotId)");
    return operation;
  }
  Sdk::Aps::APSVideoAdRequest request(320, 480, config.VideoSlotId,
                                      Sdk::Aps::AdNetworkInfo(Sdk::Aps::ApsAdNetwork::LEVEL_PLAY));
  ApsBid::PutUsPrivacyTarget(request, _usPrivacyStringRepository);
  ApsBid::OnWinHandOver(request, config.VideoSlotId, &Sdk::Aps::APSMediationUtils::GetInterstitialNetworkData,
                        operation);
  // The error's details are dropped and the text is left empty, so whoever waits learns only that
  // the bid failed.
  request.onFailedWithError.Subscribe([operation](const Sdk::Aps::AdError&) { operation->Fail(""); });
  // Sent last, once the privacy target and the handlers are in place.
  request.LoadAd();
  return operation;
}

}  // namespace Shared::Service::Ads::SharedLevelPlay::FS
