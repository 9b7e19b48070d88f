// InMobi's plug-in takes the age and the gender.
#pragma once

#include <string_view>

#include "Platform/Sdk/Android/Bridge.h"
#include "Shared/Service/ParentControl/Partners/PartnerSyncHandler.h"
#include "Shared/Utilities/SharedLogTag.h"

namespace Shared::Service::ParentControl::Partners {

// Configures the inherited Handle to pass the age, then the gender, to one static Java method; the
// object keeps no player data between calls.
class InMobiSyncHandler final : public PartnerSyncHandler {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.ParentControl.Partners.InMobiSyncHandler";

  // The method text must match the Java side exactly, as the compiler cannot check it.
  InMobiSyncHandler()
      : PartnerSyncHandler(Sdk::Android::JavaClass::kInMobiPlugin, "setAgeAndGender", FirstValue::Age,
                           Utilities::SharedLogTag::ParentControlNInMobi) {}
};

}  // namespace Shared::Service::ParentControl::Partners
