// What every Amazon bid request of the ad formats shares: the US-privacy target, the failure text
// of an Amazon error and the hand-over of a won bid to the mediation SDK.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Routine.h"
#include "Platform/Sdk/Aps/Aps.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Repository/Ump/UsPrivacyStringRepository.h"

namespace Shared::Service::Aps {

class ApsBid {
 public:
  // Builds a won bid's network data from the slot id and the response.
  using NetworkData = std::string (*)(std::string_view slotId, const Sdk::Aps::AdResponse& response);

  // Adds "us_privacy" with the stored string when there is one (no repository: none).
  static void PutUsPrivacyTarget(Sdk::Aps::APSAdRequest& request,
                                 const Repository::Ump::UsPrivacyStringRepository* repository);
  // "{0} - {1}": the error's code and message.
  static std::string ErrorText(const Sdk::Aps::AdError& error);
  // On a win, hands the bid to the mediation SDK under Amazon's network key, then succeeds.
  static void OnWinHandOver(Sdk::Aps::APSAdRequest& request, std::string slotId, NetworkData networkData,
                            std::shared_ptr<Core::Async::SharedAsyncOperation<>> operation);
  // Sends a banner-shaped bid (banner and MREC) and returns its operation at once: a win hands
  // the banner network data over and succeeds; a plain failure fails with its message, an error
  // with ErrorText. The slot id is sent as given, even when empty.
  static std::shared_ptr<Core::Async::IAsyncOperation<>> RequestBanner(
      int width, int height, const std::string& slotId, const Repository::Ump::UsPrivacyStringRepository* repository);
  // The wait of a load for its bid: over once the bid has answered (or there is none) or once
  // `seconds` of real time have passed, so that a bid that never answers holds no ad back.
  static Engine::WaitUntil WaitForBid(std::shared_ptr<Core::Async::IAsyncOperation<>> bid, float seconds);
};

// The base of every bid fetcher: the stored US-privacy string it sends with its requests.
class ApsFetcher {
 public:
  void Inject(Core::IoC::Resolver& resolver) {
    _usPrivacyStringRepository = resolver.TryResolve<Repository::Ump::UsPrivacyStringRepository>();
  }

 protected:
  Repository::Ump::UsPrivacyStringRepository* _usPrivacyStringRepository = nullptr;
};

}  // namespace Shared::Service::Aps
