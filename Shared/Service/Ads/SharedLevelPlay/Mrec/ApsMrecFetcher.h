// The Amazon bid an MREC asks for before a load: a 300 x 250 slot, sent even when the slot id is
// empty (Amazon's answer decides).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Shared/Core/Handler/Async/IAsyncHandler.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Repository/Ump/UsPrivacyStringRepository.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Ads::SharedLevelPlay::Mrec {

class IApsMrecFetcher : public virtual Core::Handler::Async::IAsyncHandler<std::string> {};

class ApsMrecFetcher final : public IApsMrecFetcher,
                             public virtual Core::Handler::Async::IAsyncHandler<std::string>,
                             public Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ads.SharedLevelPlay.Mrec.ApsMrecFetcher";

  void Inject(Core::IoC::Resolver& resolver) {
    _usPrivacyStringRepository = resolver.TryResolve<Repository::Ump::UsPrivacyStringRepository>();
  }

  std::shared_ptr<Core::Async::IAsyncOperation<>> Handle(std::string apsSlotId) override;

 private:
  Repository::Ump::UsPrivacyStringRepository* _usPrivacyStringRepository = nullptr;
};

}  // namespace Shared::Service::Ads::SharedLevelPlay::Mrec
