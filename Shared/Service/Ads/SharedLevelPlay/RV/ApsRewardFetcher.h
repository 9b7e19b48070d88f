// The Amazon bid a rewarded ad unit asks for before each load: a 320 x 480 video slot; a win goes
// to the mediation SDK as rewarded network data.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Shared/Core/Handler/Async/IAsyncHandler.h"
#include "Shared/Service/Aps/ApsBid.h"

namespace Shared::Service::Ads::SharedLevelPlay::RV {

class IApsRewardFetcher {
 public:
  virtual ~IApsRewardFetcher() = default;
};

class ApsRewardFetcher final : public Aps::ApsFetcher,
                               public Core::Handler::Async::IAsyncHandler<std::string>,
                               public IApsRewardFetcher {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ads.SharedLevelPlay.RV.ApsRewardFetcher";
  static constexpr std::string_view Tag = "ApsRewardFetcher";

  // Completes when Amazon answers: a win succeeds, an error fails with "{code} - {message}".
  std::shared_ptr<Core::Async::IAsyncOperation<>> Handle(std::string apsSlotId) override;
};

}  // namespace Shared::Service::Ads::SharedLevelPlay::RV
