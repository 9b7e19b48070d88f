/*
 * Wraps one SDK event with its name and parameters in a JSON object and appends it as a line to
 * the events file.
 */
#include "Platform/Sdk/EventLog.h"

#include <string>

#include "Platform/Engine/Files.h"

namespace Sdk {

void EventLog::Append(std::string_view sdk, std::string_view name, const Engine::JsonValue& parameters) {
  Engine::JsonValue line = Engine::JsonValue::object();
  line["sdk"] = std::string(sdk);
  line["name"] = std::string(name);
  line["parameters"] = parameters;
  Engine::Files::AppendLine(kFileName, Engine::Json::Dump(line));
}

}  // namespace Sdk
