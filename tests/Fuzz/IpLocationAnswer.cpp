// The IP location service's answer body as a server may send it, read as the detector reads it:
// a JSON object becomes the country record, anything else is refused.
#include <optional>

#include "FuzzSupport.h"
#include "Platform/Engine/Json.h"
#include "Shared/Utils/IPLocationDetector.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<Engine::JsonValue> body = Engine::Json::Parse(Fuzz::Text(data, size));
  if (!body || !body->is_object()) return 0;
  Shared::Utils::IPLocationDetector::Country::FromJson(*body).ToString();
  return 0;
}
