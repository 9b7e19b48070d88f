// Texts of the consent SDK's errors.
#pragma once

#include <optional>
#include <string>

#include "Platform/Sdk/Ump/Ump.h"

namespace Shared::Service::Ump {

class UmpExtensions {
 public:
  // {"ErrorCode": code, "Message": message}, both null without an error.
  static std::string ToInfoString(const std::optional<Sdk::Ump::FormError>& formError);
  // code + " - " + message.
  static std::string ToErrorText(const Sdk::Ump::FormError& formError);
};

}  // namespace Shared::Service::Ump
