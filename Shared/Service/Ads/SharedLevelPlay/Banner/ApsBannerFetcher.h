// The Amazon bid the bottom banner asks for before a load, on the slot of the device's size.
#pragma once

#include <memory>
#include <string_view>

#include "Shared/Core/Handler/Async/IAsyncHandler.h"
#include "Shared/Entity/Ads/ApsBannerConfig.h"
#include "Shared/Service/Aps/ApsBid.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Ads::SharedLevelPlay::Banner {

class IApsBannerFetcher : public virtual Core::Handler::Async::IAsyncHandler<Entity::Ads::ApsBannerConfig> {};

class ApsBannerFetcher final : public Aps::ApsFetcher,
                               public IApsBannerFetcher,
                               public virtual Core::Handler::Async::IAsyncHandler<Entity::Ads::ApsBannerConfig>,
                               public Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ads.SharedLevelPlay.Banner.ApsBannerFetcher";

  // No time limit of its own: the operation completes when Amazon answers.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Handle(Entity::Ads::ApsBannerConfig apsSlotId) override;
};

}  // namespace Shared::Service::Ads::SharedLevelPlay::Banner
