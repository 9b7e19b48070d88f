/*
 * Turns one Amazon video request into an operation the caller can wait on, with the win and error
 * callbacks sharing ownership of that operation.
 */
#include "Shared/Service/Ads/SharedLevelPlay/RV/ApsRewardFetcher.h"

#include "Platform/Sdk/Aps/Aps.h"
#include "Shared/Service/Aps/ApsBid.h"

namespace Shared::Service::Ads::SharedLevelPlay::RV {

using Aps::ApsBid;

std::shared_ptr<Core::Async::IAsyncOperation<>> ApsRewardFetcher::Handle(std::string apsSlotId) {
  auto operation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  Sdk::Aps::APSVideoAdRequest request(320, 480, apsSlotId, Sdk::Aps::AdNetworkInfo(Sdk::Aps::ApsAdNetwork::LEVEL_PLAY));
  ApsBid::PutUsPrivacyTarget(request, _usPrivacyStringRepository);
  ApsBid::OnWinHandOver(request, apsSlotId, &Sdk::Aps::APSMediationUtils::GetRewardedNetworkData, operation);
  request.onFailedWithError.Subscribe(
      [operation](const Sdk::Aps::AdError& error) { operation->Fail(ApsBid::ErrorText(error)); });
  // Sent last, because an answer that arrived before the callbacks were attached would leave the
  // operation open.
  request.LoadAd();
  return operation;
}

}  // namespace Shared::Service::Ads::SharedLevelPlay::RV
