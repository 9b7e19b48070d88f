/*
 * Holds the non-template half of the JSON glue: text to value and back, the widening of floats and
 * the wording used in messages.
 */
#include "Platform/Engine/Json.h"

#include <charconv>
#include <string>

#include "Platform/Engine/Log.h"

namespace Engine {

std::optional<JsonValue> Json::Parse(std::string_view text) {
  // With exceptions turned off, the parser reports malformed text as a discarded value instead of
  // throwing.
  JsonValue j = JsonValue::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

std::string Json::Dump(const JsonValue& j, int indent) {
  return j.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Writes the float as its shortest decimal text and reads that back as a double: 0.1f becomes
// "0.1", then the double 0.1. NaN and infinity are returned as they are, and the library dumps
// them as null.
double Json::Float(float f) {
  if (!std::isfinite(f)) return f;
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, f);
  double d = f;
  std::from_chars(text, written.ptr, d);
  return d;
}

void Json::NullFloat(std::string_view field) {
  Log::Warning("Json: " + (field.empty() ? std::string("a float") : "the float '" + std::string(field) + "'") +
               " is null (it was not finite when written); it keeps its default");
}

std::string Json::KindName(const JsonValue& j) {
  switch (j.type()) {
    case JsonValue::value_t::null:
      return "null";
    case JsonValue::value_t::object:
      return "an object";
    case JsonValue::value_t::array:
      return "an array";
    case JsonValue::value_t::string:
      return "a string";
    case JsonValue::value_t::boolean:
      return "a boolean";
    case JsonValue::value_t::number_integer:
    case JsonValue::value_t::number_unsigned:
      return "an integer";
    case JsonValue::value_t::number_float:
      return "a number";
    default:
      return "an unusable value";
  }
}

}  // namespace Engine
