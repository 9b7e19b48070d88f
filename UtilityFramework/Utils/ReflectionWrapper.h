// Type queries answered at compile time from the C++ type system and the engine's type
// descriptors, in place of run-time reflection. Fields and members are known for described
// enumerations (ENGINE_ENUM_NAMES): their members.
#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include "Platform/Engine/TypeName.h"

class ReflectionWrapper {
 public:
  // The member of that name, if any.
  template <Engine::DescribedEnum T>
  static std::optional<T> GetField(std::string_view name) {
    return Engine::Enum<T>::Parse(name);
  }
  // Every member with its name, in declaration order.
  template <Engine::DescribedEnum T>
  static const auto& GetFields() {
    return Engine::Enum<T>::Entries();
  }
  // An enumeration's members are its fields.
  template <Engine::DescribedEnum T>
  static const auto& GetMembers() {
    return GetFields<T>();
  }
  // Objects held by pointer or handle: classes with virtual functions (components, services).
  template <class T>
  static constexpr bool IsClass() {
    return std::is_class_v<T> && !IsValueType<T>();
  }
  template <class T>
  static constexpr bool IsEnum() {
    return std::is_enum_v<T>;
  }
  // Values copied as a whole: numbers, enumerations and plain records without virtual functions.
  template <class T>
  static constexpr bool IsValueType() {
    return std::is_arithmetic_v<T> || std::is_enum_v<T> || (std::is_class_v<T> && !std::is_polymorphic_v<T>);
  }
  // The base class T names (Engine::BaseTypeOf, ENGINE_BASE_TYPE); void when it names none.
  template <class T>
  using BaseType = typename Engine::TypeName<T>::Base;
  // The full name of the base class T names; none when no base is recorded for T.
  template <class T>
  static constexpr std::optional<std::string_view> GetBaseType() {
    if constexpr (std::is_void_v<BaseType<T>>) {
      return std::nullopt;
    } else {
      static_assert(Engine::NamedType<BaseType<T>>, "a recorded base names itself with kFullName");
      return Engine::TypeName<BaseType<T>>::Full();
    }
  }
  // Whether a ToCompare can be stored as a Current: the same type, or one derived from it.
  template <class Current, class ToCompare>
  static constexpr bool IsAssignableFrom() {
    return std::is_same_v<Current, ToCompare> || std::is_base_of_v<Current, ToCompare>;
  }
};
