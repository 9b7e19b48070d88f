// The second Amazon bid of an interstitial unit, asked when the video bid failed: a display
// interstitial slot; a win goes to the mediation SDK as interstitial network data.
#pragma once

#include <memory>
#include <string_view>

#include "Shared/Core/Handler/Async/IAsyncHandler.h"
#include "Shared/Entity/Ads/ApsInterstitialConfig.h"
#include "Shared/Service/Aps/ApsBid.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Ads::SharedLevelPlay::FS {

class ApsStaticFetcher final : public Aps::ApsFetcher,
                               public Core::Handler::Async::IAsyncHandler<Entity::Ads::ApsInterstitialConfig>,
                               public Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ads.SharedLevelPlay.FS.ApsStaticFetcher";

  // An error fails with "{code} - {message}", a plain failure with its message.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Handle(Entity::Ads::ApsInterstitialConfig config) override;
};

}  // namespace Shared::Service::Ads::SharedLevelPlay::FS
