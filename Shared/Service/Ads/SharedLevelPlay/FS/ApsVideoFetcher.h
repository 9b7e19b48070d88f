// The first Amazon bid of an interstitial unit: a 320 x 480 video slot; a win goes to the
// mediation SDK as interstitial network data. A unit without a video slot fails at once, so the
// static bid follows in the same frame.
#pragma once

#include <memory>
#include <string_view>

#include "Shared/Core/Handler/Async/IAsyncHandler.h"
#include "Shared/Entity/Ads/ApsInterstitialConfig.h"
#include "Shared/Service/Aps/ApsBid.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Ads::SharedLevelPlay::FS {

class ApsVideoFetcher final : public Aps::ApsFetcher,
                              public Core::Handler::Async::IAsyncHandler<Entity::Ads::ApsInterstitialConfig>,
                              public Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ads.SharedLevelPlay.FS.ApsVideoFetcher";

  // A failed bid fails with the empty text.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Handle(Entity::Ads::ApsInterstitialConfig config) override;
};

}  // namespace Shared::Service::Ads::SharedLevelPlay::FS
