// InMobi's consent calls, as the consent receiver makes them.
#pragma once

#include <string>

#include "Platform/Sdk/Android/Bridge.h"
#include "Shared/Utils/OrderedMap.h"

namespace Shared::Service::Ump::Handlers {

class ISharedInMobi {
 public:
  using Consent = Utils::OrderedMap<std::string, Sdk::Android::JavaValue>;

  virtual ~ISharedInMobi() = default;
  virtual void UpdateGdprConsent(const Consent& consent) = 0;
  virtual void SetUSPrivacyString(const std::string& privacyString) = 0;
};

}  // namespace Shared::Service::Ump::Handlers
