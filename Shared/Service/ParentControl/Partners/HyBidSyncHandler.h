// HyBid's plug-in takes the age and the gender.
#pragma once

#include <string_view>

#include "Platform/Sdk/Android/Bridge.h"
#include "Shared/Service/ParentControl/Partners/PartnerSyncHandler.h"
#include "Shared/Utilities/SharedLogTag.h"

namespace Shared::Service::ParentControl::Partners {

// Holds no logic of its own: the constructor fixes the Java target, and the inherited Handle sends
// the entity's age followed by the gender number.
class HyBidSyncHandler final : public PartnerSyncHandler {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.ParentControl.Partners.HyBidSyncHandler";

  // FirstValue::Age must agree with the method named beside it, since both choices travel as plain
  // integers.
  HyBidSyncHandler()
      : PartnerSyncHandler(Sdk::Android::JavaClass::kHyBidPlugin, "setAgeAndGender", FirstValue::Age,
                           Utilities::SharedLogTag::ParentControlNHyBid) {}
};

}  // namespace Shared::Service::ParentControl::Partners
