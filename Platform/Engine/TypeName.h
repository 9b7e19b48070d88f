// Type descriptors in place of run-time reflection: a class names itself with a constant, and an
// enumeration lists its members once, so that names are available at run time without typeid.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Platform/Engine/Preprocessor.h"

namespace Engine {

// A class may name its direct base class, for the type queries that walk a class's bases. It is
// a specialisation rather than a member, so a subclass that names no base of its own is not taken
// to have its parent's:
//   ENGINE_BASE_TYPE(Game::Vortel, Engine::Behaviour)   at namespace scope, outside any namespace.
template <class T>
struct BaseTypeOf {};

namespace Detail {
template <class T>
concept HasRecordedBase = requires {
  typename BaseTypeOf<T>::type;
};
template <class T>
struct RecordedBase {
  using type = void;
};
template <HasRecordedBase T>
struct RecordedBase<T> {
  using type = typename BaseTypeOf<T>::type;
};
}  // namespace Detail

// TypeName<T>: T declares `static constexpr std::string_view kFullName = "Ns.Sub.Name";`.
template <class T>
struct TypeName {
  // The base class T names (ENGINE_BASE_TYPE), or void when it names none.
  using Base = typename Detail::RecordedBase<T>::type;

  static constexpr std::string_view Full() { return T::kFullName; }
  // The part after the last '.' (and after the last '+' of a nested class).
  static constexpr std::string_view Short() {
    std::string_view f = T::kFullName;
    auto pos = f.find_last_of(".+");
    return pos == std::string_view::npos ? f : f.substr(pos + 1);
  }
};

template <class T>
concept NamedType = requires {
  { T::kFullName } -> std::convertible_to<std::string_view>;
};

// An object that names its run-time class, so that code written in a base class (a log line about
// `this`) names the subclass. Components name themselves already (ENGINE_COMPONENT).
class INamedObject {
 public:
  virtual ~INamedObject() = default;
  virtual std::string_view GetTypeFullName() const = 0;
};

// Inside a class deriving from INamedObject: ENGINE_NAMED_TYPE("Ns.Name") gives kFullName and the
// virtual name.
#define ENGINE_NAMED_TYPE(FullName)                       \
 public:                                                  \
  static constexpr std::string_view kFullName = FullName; \
  std::string_view GetTypeFullName() const override { return kFullName; }

// An address unique to the type, to key type-erased stores without typeid.
template <class T>
const void* TypeKey() {
  static const char key = 0;
  return &key;
}

// Short name of a full dotted name.
constexpr std::string_view ShortTypeName(std::string_view full) {
  auto pos = full.find_last_of(".+");
  return pos == std::string_view::npos ? full : full.substr(pos + 1);
}

// Enumeration tables: names and values in declaration order. Specialised by ENGINE_ENUM_NAMES.
template <class E>
struct EnumInfo;

template <class E>
concept DescribedEnum = requires {
  EnumInfo<E>::kEntries;
};

template <DescribedEnum E>
struct Enum {
  static constexpr const auto& Entries() { return EnumInfo<E>::kEntries; }
  static constexpr std::size_t Count() { return EnumInfo<E>::kEntries.size(); }
  // The member's name; the number as text for a value that names no member (as the engine prints it).
  static std::string Name(E value) {
    for (const auto& [v, n] : Entries())
      if (v == value) return std::string(n);
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
  }
  static std::optional<E> Parse(std::string_view name) {
    for (const auto& [v, n] : Entries())
      if (n == name) return v;
    return std::nullopt;
  }
  static bool IsDefined(E value) {
    for (const auto& [v, n] : Entries())
      if (v == value) return true;
    return false;
  }
  static std::array<E, EnumInfo<E>::kEntries.size()> Values() {
    std::array<E, EnumInfo<E>::kEntries.size()> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = Entries()[i].first;
    return out;
  }
  // Position in declaration order, or -1.
  static int IndexOf(E value) {
    for (std::size_t i = 0; i < Count(); ++i)
      if (Entries()[i].first == value) return static_cast<int>(i);
    return -1;
  }
};

}  // namespace Engine

#define ENGINE_BASE_TYPE(T, BaseClass)                                                            \
  template <>                                                                                     \
  struct Engine::BaseTypeOf<T> {                                                                  \
    static_assert(std::is_base_of_v<BaseClass, T>, "ENGINE_BASE_TYPE names a base of the class"); \
    using type = BaseClass;                                                                       \
  };

#define ENGINE_ENUM_ENTRY_(E, member) std::pair<E, std::string_view>{E::member, #member},

// ENGINE_ENUM_NAMES(EGameState, LOADING, FIRST, HOME) at namespace scope (outside any namespace),
// with the enumeration's qualified name.
#define ENGINE_ENUM_NAMES(E, ...)                                                                    \
  template <>                                                                                        \
  struct Engine::EnumInfo<E> {                                                                       \
    static constexpr std::array kEntries = {ENGINE_PP_FOR_EACH(ENGINE_ENUM_ENTRY_, E, __VA_ARGS__)}; \
  };
