/*
 * Formats consent form errors as JSON or as one short line.
 */
#include "Shared/Service/Ump/UmpExtensions.h"

#include "Shared/StringUtils.h"

namespace Shared::Service::Ump {

std::string UmpExtensions::ToInfoString(const std::optional<Sdk::Ump::FormError>& formError) {
  // Keys and values alternate in the list; both keys stay present without an error.
  if (!formError) return ::StringUtils::ToJsonString({"ErrorCode", nullptr, "Message", nullptr});
  return ::StringUtils::ToJsonString({"ErrorCode", formError->ErrorCode, "Message", formError->Message});
}

std::string UmpExtensions::ToErrorText(const Sdk::Ump::FormError& formError) {
  // Code 3 with the message "timeout" gives "3 - timeout".
  return std::to_string(formError.ErrorCode) + " - " + formError.Message;
}

}  // namespace Shared::Service::Ump
