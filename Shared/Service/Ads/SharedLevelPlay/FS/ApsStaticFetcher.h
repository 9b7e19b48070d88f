// The second Amazon bid of an interstitial unit, asked when the video bid failed: a display
// interstitial slot; a win goes to the mediation SDK as interstitial network data.
#pragma once

#include <memory>
#include <string_view>

#include "Shared/Core/Handler/Async/IAsyncHandler.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Entity/Ads/ApsInterstitialConfig.h"
#include "Shared/Repository/Ump/UsPrivacyStringRepository.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Ads::SharedLevelPlay::FS {

class ApsStaticFetcher final : public Core::Handler::Async::IAsyncHandler<Entity::Ads::ApsInterstitialConfig>,
                               public Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ads.SharedLevelPlay.FS.ApsStaticFetcher";

  void Inject(Core::IoC::Resolver& resolver) {
    _usPrivacyStringRepository = resolver.TryResolve<Repository::Ump::UsPrivacyStringRepository>();
  }

  // An error fails with "{code} - {message}", a plain failure with its message.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Handle(Entity::Ads::ApsInterstitialConfig config) override;

 private:
  Repository::Ump::UsPrivacyStringRepository* _usPrivacyStringRepository = nullptr;
};

}  // namespace Shared::Service::Ads::SharedLevelPlay::FS
