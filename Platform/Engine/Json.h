// JSON glue over nlohmann::ordered_json: records declare their fields with their JSON names once,
// in the order they are written; reading keeps the defaults of missing keys, ignores unknown ones
// and throws JsonError on a value of the wrong type. Floats are written in their shortest
// round-trip form (0.1f as 0.1) and integers are range-checked, never cast blindly. A float that
// was not finite is written as null, and null reads back as the float's default (with a warning),
// so one such value never costs the whole record.
//
//   struct Settings {
//     int level = 1;
//     float volume = 0.5f;
//     static constexpr auto JsonFields() {
//       return std::tuple{Engine::Json::Field("level", &Settings::level), Engine::Json::Field("volume",
//       &Settings::volume)};
//     }
//   };
//
// A derived record lists its base's fields first: std::tuple_cat(Base::JsonFields(), std::tuple{...}).
// Other types go through nlohmann's own to_json/from_json.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Engine/TypeName.h"

namespace Engine {

using JsonValue = nlohmann::ordered_json;

// A value of the wrong type or out of range; what() names the field's path ("stats.level: ...").
class JsonError : public std::runtime_error {
 public:
  explicit JsonError(std::string problem) : JsonError({}, std::move(problem)) {}
  JsonError(std::string path, std::string problem)
      : std::runtime_error(path.empty() ? problem : path + ": " + problem),
        _path(std::move(path)),
        _problem(std::move(problem)) {}
  const std::string& path() const { return _path; }
  const std::string& problem() const { return _problem; }
  // The same error one level up: under the field `name`.
  JsonError Under(std::string_view name) const {
    std::string path(name);
    if (!_path.empty()) path += (_path.front() == '[' ? "" : ".") + _path;
    return JsonError(std::move(path), _problem);
  }

 private:
  std::string _path;
  std::string _problem;
};

template <class Record, class Member>
struct JsonField {
  std::string_view name;
  Member Record::*member;
};

template <class T>
concept JsonRecord = requires {
  T::JsonFields();
};

namespace Detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace Detail

class Json {
 public:
  template <class Record, class Member>
  static constexpr JsonField<Record, Member> Field(std::string_view name, Member Record::*member) {
    return {name, member};
  }

  template <class T>
  static JsonValue To(const T& value);
  // Reads `j` into `out`; throws JsonError. A record that throws may be partly read.
  template <class T>
  static void Read(const JsonValue& j, T& out);
  // Reads j[key] into `out` when `j` has the key (else `out` keeps its value); an error names the key.
  template <class T>
  static void ReadIfPresent(const JsonValue& j, std::string_view key, T& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    try {
      Read(*it, out);
    } catch (const JsonError& e) {
      throw e.Under(key);
    }
  }
  template <class T>
  static T From(const JsonValue& j) {
    T value{};
    Read(j, value);
    return value;
  }

  // None for malformed text.
  static std::optional<JsonValue> Parse(std::string_view text);
  // Compact when indent < 0. Invalid UTF-8 in strings is replaced rather than failing the dump.
  static std::string Dump(const JsonValue& j, int indent = -1);
  template <class T>
  static std::string Serialize(const T& value, int indent = -1) {
    return Dump(To(value), indent);
  }
  // Parses and reads into `out`; throws JsonError on malformed text or a wrong type.
  template <class T>
  static void Populate(std::string_view text, T& out) {
    std::optional<JsonValue> j = Parse(text);
    if (!j) throw JsonError("malformed JSON");
    Read(*j, out);
  }

  // The double that nlohmann prints as f's shortest form: a float widened as it is would print
  // as 0.10000000149011612.
  static double Float(float f);

  static std::string KindName(const JsonValue& j);

 private:
  // Logs that a null float (not finite when written) keeps its default; `field` may be empty.
  static void NullFloat(std::string_view field);
  [[noreturn]] static void Mismatch(std::string_view expected, const JsonValue& j) {
    throw JsonError("expected " + std::string(expected) + ", got " + KindName(j));
  }
  template <class I>
  static I ReadInteger(const JsonValue& j);
};

// ---------------------------------------------------------------- templates

template <class T>
JsonValue Json::To(const T& value) {
  if constexpr (std::is_same_v<T, float>) {
    return Float(value);
  } else if constexpr (JsonRecord<T>) {
    JsonValue j = JsonValue::object();
    std::apply([&](const auto&... field) { ((j[std::string(field.name)] = To(value.*(field.member))), ...); },
               T::JsonFields());
    return j;
  } else if constexpr (Detail::IsVector<T>::value) {
    JsonValue j = JsonValue::array();
    for (const auto& element : value) j.push_back(To(static_cast<const typename T::value_type&>(element)));
    return j;
  } else if constexpr (Detail::IsOptional<T>::value) {
    return value ? To(*value) : JsonValue(nullptr);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else {
    return JsonValue(value);
  }
}

template <class I>
I Json::ReadInteger(const JsonValue& j) {
  if (j.is_number_unsigned()) {
    auto u = j.get<std::uint64_t>();
    if (!std::in_range<I>(u)) throw JsonError(std::to_string(u) + " is out of range");
    return static_cast<I>(u);
  }
  if (j.is_number_integer()) {
    auto i = j.get<std::int64_t>();
    if (!std::in_range<I>(i)) throw JsonError(std::to_string(i) + " is out of range");
    return static_cast<I>(i);
  }
  if (j.is_number_float()) {
    // A whole number written with a fraction part ("5.0") is still that number.
    double d = j.get<double>();
    constexpr double kTwo63 = 9223372036854775808.0;
    if (!std::isfinite(d) || d != std::trunc(d) || d < -kTwo63 || d >= 2.0 * kTwo63)
      throw JsonError(Dump(j) + " is not a whole number in range");
    if (d < 0) {
      auto i = static_cast<std::int64_t>(d);
      if (!std::in_range<I>(i)) throw JsonError(Dump(j) + " is out of range");
      return static_cast<I>(i);
    }
    auto u = static_cast<std::uint64_t>(d);
    if (!std::in_range<I>(u)) throw JsonError(Dump(j) + " is out of range");
    return static_cast<I>(u);
  }
  Mismatch("an integer", j);
}

template <class T>
void Json::Read(const JsonValue& j, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) Mismatch("a boolean", j);
    out = j.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    out = ReadInteger<T>(j);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (j.is_null()) {
      NullFloat({});
      return;
    }
    if (!j.is_number()) Mismatch("a number", j);
    double d = j.get<double>();
    if constexpr (std::is_same_v<T, float>) {
      // Narrowing beyond the float range is undefined. The shortest form of the largest float
      // reads back as a double just above it, so what would round to it is clamped to it.
      constexpr double kMax = std::numeric_limits<float>::max();
      if (std::isfinite(d) && std::fabs(d) > kMax) {
        if (std::fabs(d) >= std::ldexp(1.0, 128) - std::ldexp(1.0, 103)) throw JsonError(Dump(j) + " is out of range");
        d = std::copysign(kMax, d);
      }
    }
    out = static_cast<T>(d);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) Mismatch("a string", j);
    out = j.get<std::string>();
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    if constexpr (DescribedEnum<T>) {
      if (j.is_string()) {
        auto parsed = Enum<T>::Parse(j.get<std::string>());
        if (!parsed) throw JsonError("'" + j.get<std::string>() + "' names no member");
        out = *parsed;
        return;
      }
    }
    out = static_cast<T>(ReadInteger<U>(j));
  } else if constexpr (JsonRecord<T>) {
    if (!j.is_object()) Mismatch("an object", j);
    std::apply(
        [&](const auto&... field) {
          auto readField = [&](const auto& f) {
            auto it = j.find(f.name);
            if (it == j.end()) return;
            if constexpr (std::is_floating_point_v<std::remove_cvref_t<decltype(out.*(f.member))>>) {
              if (it->is_null()) {
                NullFloat(f.name);
                return;
              }
            }
            try {
              Read(*it, out.*(f.member));
            } catch (const JsonError& e) {
              throw e.Under(f.name);
            }
          };
          (readField(field), ...);
        },
        T::JsonFields());
  } else if constexpr (Detail::IsVector<T>::value) {
    if (!j.is_array()) Mismatch("an array", j);
    T result;
    result.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      typename T::value_type element{};
      try {
        Read(j[i], element);
      } catch (const JsonError& e) {
        throw e.Under("[" + std::to_string(i) + "]");
      }
      result.push_back(std::move(element));
    }
    out = std::move(result);
  } else if constexpr (Detail::IsOptional<T>::value) {
    if (j.is_null()) {
      out.reset();
    } else {
      typename T::value_type value{};
      Read(j, value);
      out = std::move(value);
    }
  } else {
    try {
      j.get_to(out);
    } catch (const nlohmann::json::exception& e) {
      throw JsonError(e.what());
    }
  }
}

}  // namespace Engine
