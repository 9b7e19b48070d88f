// The Amazon bid the bottom banner asks for before a load, on the slot of the device's size.
#pragma once

#include <memory>
#include <string_view>

#include "Shared/Core/Handler/Async/IAsyncHandler.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Entity/Ads/ApsBannerConfig.h"
#include "Shared/Repository/Ump/UsPrivacyStringRepository.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Ads::SharedLevelPlay::Banner {

class IApsBannerFetcher : public virtual Core::Handler::Async::IAsyncHandler<Entity::Ads::ApsBannerConfig> {};

class ApsBannerFetcher final : public IApsBannerFetcher,
                               public virtual Core::Handler::Async::IAsyncHandler<Entity::Ads::ApsBannerConfig>,
                               public Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ads.SharedLevelPlay.Banner.ApsBannerFetcher";

  void Inject(Core::IoC::Resolver& resolver) {
    _usPrivacyStringRepository = resolver.TryResolve<Repository::Ump::UsPrivacyStringRepository>();
  }

  // No time limit of its own: the operation completes when Amazon answers.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Handle(Entity::Ads::ApsBannerConfig apsSlotId) override;

 private:
  Repository::Ump::UsPrivacyStringRepository* _usPrivacyStringRepository = nullptr;
};

}  // namespace Shared::Service::Ads::SharedLevelPlay::Banner
