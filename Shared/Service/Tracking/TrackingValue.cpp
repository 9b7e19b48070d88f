/*
 * Converts a TrackingValue to plain text or JSON by visiting its variant, with one case for each
 * kind of content. A new alternative in the variant needs a look at each visitor here.
 */
#include "Shared/Service/Tracking/TrackingValue.h"

#include "Shared/Utils/NumberText.h"
#include "Shared/Utils/Overloaded.h"

namespace Shared::Service::Tracking {

namespace {

// Only the text is written; the type name and the value object flag are left out.
Engine::JsonValue ObjectJson(const TrackingObject& o) { return Engine::JsonValue{{"value", o.value}}; }
}  // namespace

TrackingValue TrackingValue::PrimaryValue() const {
  // A value object with the text "coin" becomes the string "coin", whereas ToText on the same
  // object gives {"value":"coin"}.
  if (const auto* o = TryGet<TrackingObject>(); o && o->isValueObject) return o->value;
  return *this;
}

std::optional<std::string> TrackingValue::ToText() const {
  // The return type is spelled out in each lambda because std::visit needs the same type from all
  // of them.
  return std::visit(
      Utils::Overloaded{
          [](std::monostate) -> std::optional<std::string> { return std::nullopt; },
          [](bool b) -> std::optional<std::string> { return b ? "True" : "False"; },
          [](std::int32_t i) -> std::optional<std::string> { return std::to_string(i); },
          [](std::int64_t i) -> std::optional<std::string> { return std::to_string(i); },
          [](float f) -> std::optional<std::string> { return Utils::NumberText::Format(f); },
          [](double d) -> std::optional<std::string> { return Utils::NumberText::Format(d); },
          [](const std::string& s) -> std::optional<std::string> { return s; },
          [](const TrackingObject& o) -> std::optional<std::string> { return Engine::Json::Dump(ObjectJson(o)); },
      },
      _value);
}

Engine::JsonValue TrackingValue::ToJson() const {
  return std::visit(Utils::Overloaded{
                        [](std::monostate) { return Engine::JsonValue(nullptr); },
                        [](float f) { return Engine::JsonValue(Engine::Json::Float(f)); },
                        [](const TrackingObject& o) { return ObjectJson(o); },
                        [](const auto& v) { return Engine::JsonValue(v); },
                    },
                    _value);
}

Engine::JsonValue ToJson(const TrackingParams& params) {
  // Starts as an object, so empty parameters give {} and not null.
  Engine::JsonValue j = Engine::JsonValue::object();
  for (const auto& [key, value] : params) j[key] = value.ToJson();
  return j;
}

}  // namespace Shared::Service::Tracking
