// A value of an event parameter or a static event property, with its width kept: null, a
// boolean, a 32- or 64-bit integer, a float or a double, a text, or an object kept as itself (a
// value object or a die reason that a producer put in its own dictionary). The SDK senders choose
// their parameter types by these widths. Unsigned and other integer widths are refused at
// compile time, as are pointers (which would otherwise turn into booleans).
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "Platform/Engine/Json.h"
#include "Shared/Service/Tracking/ReasonToDie.h"
#include "Shared/Service/Tracking/ValueObject.h"
#include "Shared/Utils/OrderedMap.h"

namespace Shared::Service::Tracking {

// An object kept as itself: its class's full name and its text. Value objects are recognised so
// that AddParams and TrackingProperty can store their text instead.
struct TrackingObject {
  std::string_view fullTypeName;
  std::string value;
  bool isValueObject = false;

  bool operator==(const TrackingObject&) const = default;
};

class TrackingValue {
 public:
  using Variant =
      std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, TrackingObject>;

  TrackingValue() = default;
  TrackingValue(std::nullptr_t) {}  // NOLINT: boxing is implicit, as in the managed calls
  template <class T>
    requires std::same_as<T, bool>
  TrackingValue(T b) : _value(b) {}  // NOLINT
  TrackingValue(std::int32_t i) : _value(i) {}  // NOLINT
  // long and long long, where they are 64 bits wide.
  template <class T>
    requires(std::same_as<T, long> || std::same_as<T, long long>) && (sizeof(T) == sizeof(std::int64_t))
  TrackingValue(T i) : _value(static_cast<std::int64_t>(i)) {}  // NOLINT
  TrackingValue(float f) : _value(f) {}   // NOLINT
  TrackingValue(double d) : _value(d) {}  // NOLINT
  // A null text is null.
  TrackingValue(const char* text) {  // NOLINT
    if (text) _value = std::string(text);
  }
  TrackingValue(std::string text) : _value(std::move(text)) {}         // NOLINT
  TrackingValue(std::string_view text) : _value(std::string(text)) {}  // NOLINT
  TrackingValue(const std::optional<std::string>& text) {              // NOLINT
    if (text) _value = *text;
  }
  TrackingValue(const ValueObject& v)  // NOLINT
      : _value(TrackingObject{v.GetTypeFullName(), v.Value(), true}) {}
  TrackingValue(const ReasonToDie& v)  // NOLINT
      : _value(TrackingObject{ReasonToDie::kFullName, v.Value(), false}) {}

  // The text, or the text "null" when it is missing.
  static TrackingValue TextOrNull(const std::optional<std::string>& text) {
    return text ? TrackingValue(*text) : TrackingValue("null");
  }

  bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
  template <class T>
  const T* TryGet() const {
    return std::get_if<T>(&_value);
  }
  const Variant& variant() const { return _value; }
  // This value, or its text when it is a value object (a die reason stays the object).
  TrackingValue PrimaryValue() const;

  // The managed text form: none for null; "True"/"False"; numbers in the invariant culture in
  // their shortest round-trip form; an object as its JSON text.
  std::optional<std::string> ToText() const;
  // Numbers as JSON numbers, an object as {"value": its text}.
  Engine::JsonValue ToJson() const;

  bool operator==(const TrackingValue&) const = default;

 private:
  Variant _value;
};

// Parameters by name, in the order the names were first written.
using TrackingParams = Utils::OrderedMap<std::string, TrackingValue>;

// One JSON object, one member per entry in order.
Engine::JsonValue ToJson(const TrackingParams& params);

}  // namespace Shared::Service::Tracking
