// A value of any kind, as the key/value parameters of logs, failures and events carry it: null,
// a boolean, a 32- or 64-bit integer, a float or a double, a text, a JSON value (records and lists
// are kept as their JSON), or a scene behaviour. Its text form is the managed ToString (True and
// False, invariant numbers); its JSON form writes a behaviour as "Behaviour " + its object's name.
// Other pointers are refused at compile time, so that `this` never turns into a boolean.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Json.h"

namespace Shared::Utils {

class Boxed;

namespace Detail {

template <class U> struct OptionalOf { using type = void; };
template <class X> struct OptionalOf<std::optional<X>> { using type = X; };
template <class U> struct RefOf { using type = void; };
template <class X> struct RefOf<Engine::Ref<X>> { using type = X; };

template <class U>
constexpr bool IsBehaviourType() {
  return std::derived_from<std::remove_cv_t<U>, Engine::Behaviour>;
}

template <class U>
constexpr bool IsBoxable() {
  if constexpr (std::same_as<U, Boxed> || std::same_as<U, std::nullptr_t> || std::same_as<U, long double>) {
    return false;
  } else if constexpr (std::same_as<U, bool> || std::same_as<U, char> || std::floating_point<U>) {
    return true;
  } else if constexpr (std::integral<U>) {
    return !std::same_as<U, wchar_t> && !std::same_as<U, char8_t> && !std::same_as<U, char16_t> &&
           !std::same_as<U, char32_t>;
  } else if constexpr (std::is_pointer_v<U>) {
    return IsBehaviourType<std::remove_pointer_t<U>>();
  } else if constexpr (!std::is_void_v<typename RefOf<U>::type>) {
    return IsBehaviourType<typename RefOf<U>::type>();
  } else if constexpr (!std::is_void_v<typename OptionalOf<U>::type>) {
    return IsBoxable<std::remove_cv_t<typename OptionalOf<U>::type>>();
  } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
    return true;
  } else {
    return Engine::JsonRecord<U> || std::is_constructible_v<Engine::JsonValue, const U&>;
  }
}

}  // namespace Detail

template <class T>
concept Boxable = Detail::IsBoxable<std::remove_cvref_t<T>>();

class Boxed {
 public:
  using BehaviourRef = Engine::Ref<Engine::Behaviour>;
  using Variant =
      std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, Engine::JsonValue, BehaviourRef>;

  Boxed() = default;
  Boxed(std::nullptr_t) {}  // NOLINT: boxing is implicit, as in the managed calls
  // A null text is null.
  Boxed(const char* text) {  // NOLINT
    if (text) _value = std::string(text);
  }
  template <class T>
    requires Boxable<T>
  Boxed(T&& value) : _value(Make(std::forward<T>(value))) {}  // NOLINT

  bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
  template <class T>
  const T* TryGet() const {
    return std::get_if<T>(&_value);
  }
  const Variant& variant() const { return _value; }

  // The managed ToString: none for null; "True"/"False"; numbers in the invariant culture; a JSON
  // text value as its text and any other JSON as its compact text; a behaviour as
  // "name (Full.Type)", "null" once destroyed.
  std::optional<std::string> ToText() const;
  // A destroyed behaviour is null.
  Engine::JsonValue ToJson() const;

  bool operator==(const Boxed&) const = default;

 private:
  template <class T>
  static Variant Make(T&& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::same_as<U, bool>) {
      return value;
    } else if constexpr (std::same_as<U, char>) {
      return std::string(1, value);
    } else if constexpr (std::floating_point<U>) {
      return value;
    } else if constexpr (std::integral<U>) {
      if constexpr (std::in_range<int>(std::numeric_limits<U>::min()) && std::in_range<int>(std::numeric_limits<U>::max()))
        return static_cast<int>(value);
      else if (std::in_range<std::int64_t>(value))
        return static_cast<std::int64_t>(value);
      else
        return Engine::JsonValue(value);
    } else if constexpr (std::is_pointer_v<U>) {
      return value ? Variant(BehaviourRef(value)) : Variant{};
    } else if constexpr (!std::is_void_v<typename Detail::RefOf<U>::type>) {
      return BehaviourRef(value.Get());
    } else if constexpr (!std::is_void_v<typename Detail::OptionalOf<U>::type>) {
      return value ? Make(*std::forward<T>(value)) : Variant{};
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
      return std::string(std::string_view(value));
    } else {
      return Engine::Json::To(value);
    }
  }

  Variant _value;
};

}  // namespace Shared::Utils
