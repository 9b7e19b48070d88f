// Smaato's plug-in takes the age and the gender.
#pragma once

#include <string_view>

#include "Platform/Sdk/Android/Bridge.h"
#include "Shared/Service/ParentControl/Partners/PartnerSyncHandler.h"
#include "Shared/Utilities/SharedLogTag.h"

namespace Shared::Service::ParentControl::Partners {

// Selects the Java method, log tag and age-first argument order that the inherited Handle uses,
// adding no state or behaviour beyond that choice.
class SmaatoSyncHandler final : public PartnerSyncHandler {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.ParentControl.Partners.SmaatoSyncHandler";

  // Changing FirstValue here would still compile but send a year where the method's name says age.
  SmaatoSyncHandler()
      : PartnerSyncHandler(Sdk::Android::JavaClass::kSmaatoPlugin, "setAgeAndGender", FirstValue::Age,
                           Utilities::SharedLogTag::ParentControlNSmaato) {}
};

}  // namespace Shared::Service::ParentControl::Partners
