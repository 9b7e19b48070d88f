// The events log: every event that an analytics or attribution stand-in receives is appended to
// "events.jsonl" in the data folder as one compact JSON object a line, {"sdk", "name",
// "parameters"} in this order, so that a run can be inspected afterwards. A later run appends.
#pragma once

#include <string_view>

#include "Platform/Engine/Json.h"

namespace Sdk {

class EventLog {
 public:
  static constexpr std::string_view kFileName = "events.jsonl";

  // Writes the line at once. A line that cannot be written is logged and lost; the SDK call that
  // carried it goes on, as an SDK's does when its own store fails.
  static void Append(std::string_view sdk, std::string_view name, const Engine::JsonValue& parameters);
};

}  // namespace Sdk
