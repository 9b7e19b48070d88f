// Fyber's (Inneractive) plug-in takes the age and the gender.
#pragma once

#include <string_view>

#include "Platform/Sdk/Android/Bridge.h"
#include "Shared/Service/ParentControl/Partners/PartnerSyncHandler.h"
#include "Shared/Utilities/SharedLogTag.h"

namespace Shared::Service::ParentControl::Partners {

// Supplies the shared Handle with its Java class, method name and log tag, and selects the age,
// worked out from the entity at each call, as the first argument before the gender.
class FyberInneractiveAdSyncHandler final : public PartnerSyncHandler {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.ParentControl.Partners.FyberInneractiveAdSyncHandler";

  // The base keeps only views of these texts, so they must outlive the handler; a literal does.
  FyberInneractiveAdSyncHandler()
      : PartnerSyncHandler(Sdk::Android::JavaClass::kFyberInneractiveAdPlugin, "setAgeAndGender", FirstValue::Age,
                           Utilities::SharedLogTag::ParentControlNInneractiveAdOrFyber) {}
};

}  // namespace Shared::Service::ParentControl::Partners
