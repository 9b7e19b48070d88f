// The Amazon bid an MREC asks for before a load: a 300 x 250 slot, sent even when the slot id is
// empty (Amazon's answer decides).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Shared/Core/Handler/Async/IAsyncHandler.h"
#include "Shared/Service/Aps/ApsBid.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Ads::SharedLevelPlay::Mrec {

class IApsMrecFetcher : public virtual Core::Handler::Async::IAsyncHandler<std::string> {};

class ApsMrecFetcher final : public Aps::ApsFetcher,
                             public IApsMrecFetcher,
                             public virtual Core::Handler::Async::IAsyncHandler<std::string>,
                             public Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ads.SharedLevelPlay.Mrec.ApsMrecFetcher";

  std::shared_ptr<Core::Async::IAsyncOperation<>> Handle(std::string apsSlotId) override;
};

}  // namespace Shared::Service::Ads::SharedLevelPlay::Mrec
