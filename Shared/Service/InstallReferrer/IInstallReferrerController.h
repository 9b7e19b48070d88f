// Reads the install referrer of this install from the store and can report it to analytics.
#pragma once

#include "Shared/Core/Repository/IJsonRepository.h"
#include "Shared/Service/InstallReferrer/ReferrerDetails.h"

namespace Shared::Service::InstallReferrer {

using ReferrerDetailsRepository = Core::Repository::IJsonRepository<ReferrerDetails>;

class IInstallReferrerController {
 public:
  virtual ~IInstallReferrerController() = default;
  // Where the details are loaded from and stored (not owned; it must outlive the controller); none:
  // nothing is loaded or stored. Returns the controller itself.
  virtual IInstallReferrerController& Setup(ReferrerDetailsRepository* repository) = 0;
  // Sends "install_referrer" with the details, when there are any.
  virtual void TrackReferrer() = 0;
};

}  // namespace Shared::Service::InstallReferrer
