// BidMachine's plug-in takes the year of birth and the gender.
#pragma once

#include <string_view>

#include "Platform/Sdk/Android/Bridge.h"
#include "Shared/Service/ParentControl/Partners/PartnerSyncHandler.h"
#include "Shared/Utilities/SharedLogTag.h"

namespace Shared::Service::ParentControl::Partners {

// Binds the shared Handle to one Java static method and picks the stored year of birth as its
// first argument, so a stored 2010 goes out as 2010 and not as an age.
class BidMachineSyncHandler final : public PartnerSyncHandler {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.ParentControl.Partners.BidMachineSyncHandler";

  // Java finds the method by this text, so a rename there still compiles here.
  BidMachineSyncHandler()
      : PartnerSyncHandler(Sdk::Android::JavaClass::kBidMachinePlugin, "setYearOfBirthAndGender",
                           FirstValue::YearOfBirth, Utilities::SharedLogTag::ParentControlNBidMachine) {}
};

}  // namespace Shared::Service::ParentControl::Partners
