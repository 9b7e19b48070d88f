// Type inspection for the serialiser's rules. What the C++ type system knows (abstract,
// enumeration, assignability, whether a type is made from a class template) is answered at compile
// time; what it does not know comes from the class's own descriptors:
//   - its namespace: the part of kFullName before the class name ("Game.Sample" is in "Game");
//     the numbers and std::string stand for the platform's own types, in "System";
//   - its serialisable mark and its fields: `static constexpr bool kSerializable = true;` and
//     `static constexpr std::array kFields{TypeField{"score", TypeField::Public}, ...};`
//   - its base classes: those C++ sees, and the chain ENGINE_BASE_TYPE records.
// There are no open generic definitions of a class template here, so every type is a closed one.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Geometry.h"
#include "Platform/Engine/Matrix4x4.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Physics/LayerMask.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/TypeName.h"
#include "Platform/Engine/UI/GUI.h"
#include "Platform/Engine/Vector.h"

// One field of a described class.
struct TypeField {
  enum Visibility { Public, NonPublic };
  std::string_view name;
  Visibility visibility = Public;
  // The engine's serialise-this-field mark.
  bool serializeField = false;
  bool isStatic = false;
};

namespace TypeExtensionsDetail {
template <class T, template <class...> class G>
struct IsMadeFrom : std::false_type {};
template <template <class...> class G, class... A>
struct IsMadeFrom<G<A...>, G> : std::true_type {};

// T derives (publicly, unambiguously) from a class made from G.
template <template <class...> class G>
struct FromTemplate {
  template <class... A>
  static std::true_type Test(const volatile G<A...>*);
  static std::false_type Test(const volatile void*);
};
template <class T, template <class...> class G>
inline constexpr bool DerivesFromTemplate = decltype(FromTemplate<G>::Test(std::declval<T*>()))::value;

template <class T>
concept HasFields = requires {
  {T::kFields};
};
template <class T>
concept HasSerializableMark = requires {
  { T::kSerializable } -> std::convertible_to<bool>;
};
}  // namespace TypeExtensionsDetail

class TypeExtensions {
 public:
  template <class T>
  static bool IsEngineSerializable() {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_abstract_v<U>) {
      return false;
    } else {
      return IsCustomSerializableType<U>() || std::is_base_of_v<Engine::Object, U> || std::is_enum_v<U> ||
             IsPrimitive<U>() || IsEngineBuiltIn<U>();
    }
  }

  // The instance fields that are public or carry the serialise-this-field mark, in declared order.
  template <class T>
  static std::vector<TypeField> GetSerializedFields() {
    std::vector<TypeField> out;
    if constexpr (TypeExtensionsDetail::HasFields<T>) {
      for (const TypeField& f : T::kFields)
        if (!f.isStatic && (f.visibility == TypeField::Public || f.serializeField)) out.push_back(f);
    }
    return out;
  }

  // Whether a TypeToCheck can be stored as a BaseType: the same class or one derived from it.
  template <class TypeToCheck, class BaseType>
  static constexpr bool InheritsFrom() {
    return std::is_same_v<TypeToCheck, BaseType> || std::is_base_of_v<BaseType, TypeToCheck>;
  }
  // Against a class template: IsSubclassOfRawGeneric.
  template <class TypeToCheck, template <class...> class Generic>
  static constexpr bool InheritsFrom() {
    return IsSubclassOfRawGeneric<TypeToCheck, Generic>();
  }

  // TypeToCheck or one of its bases is made from Generic: its public bases as C++ knows them, and
  // the chain of bases it records.
  template <class TypeToCheck, template <class...> class Generic>
  static constexpr bool IsSubclassOfRawGeneric() {
    if constexpr (std::is_void_v<TypeToCheck>) {
      return false;
    } else if constexpr (TypeExtensionsDetail::IsMadeFrom<TypeToCheck, Generic>::value ||
                         TypeExtensionsDetail::DerivesFromTemplate<TypeToCheck, Generic>) {
      return true;
    } else {
      return IsSubclassOfRawGeneric<typename Engine::TypeName<TypeToCheck>::Base, Generic>();
    }
  }
  // The same against a plain class: TypeToCheck is that class or derives from it.
  template <class TypeToCheck, class Other>
  static constexpr bool IsSubclassOfRawGeneric() {
    if constexpr (std::is_void_v<TypeToCheck>) {
      return false;
    } else if constexpr (std::is_same_v<TypeToCheck, Other> || std::is_base_of_v<Other, TypeToCheck>) {
      return true;
    } else {
      return IsSubclassOfRawGeneric<typename Engine::TypeName<TypeToCheck>::Base, Other>();
    }
  }

  // None for a type that names no namespace.
  template <class T>
  static constexpr std::optional<std::string_view> Namespace() {
    if constexpr (Engine::NamedType<T>) {
      std::string_view full = T::kFullName;
      full = full.substr(0, full.find('+'));
      const std::size_t dot = full.rfind('.');
      if (dot == std::string_view::npos) return std::nullopt;
      return full.substr(0, dot);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      return std::string_view("System");
    } else {
      return std::nullopt;
    }
  }

  template <class T>
  static constexpr bool IsSystemType() {
    constexpr std::optional<std::string_view> ns = Namespace<T>();
    return ns.has_value() && ns->starts_with("System");
  }

  template <class T>
  static bool IsCustomSerializableType() {
    if constexpr (TypeExtensionsDetail::HasSerializableMark<T>) {
      return T::kSerializable && !GetSerializedFields<T>().empty() && !IsSystemType<T>();
    } else {
      return false;
    }
  }

 private:
  template <class T>
  static constexpr bool IsPrimitive() {
    return std::is_same_v<T, bool> || std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int8_t> ||
           std::is_same_v<T, char16_t> || std::is_same_v<T, double> || std::is_same_v<T, float> ||
           std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t> || std::is_same_v<T, std::int64_t> ||
           std::is_same_v<T, std::uint64_t> || std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint16_t> ||
           std::is_same_v<T, std::string>;
  }
  // The engine's own value types that its serialiser stores.
  template <class T>
  static constexpr bool IsEngineBuiltIn() {
    return std::is_same_v<T, Engine::Vector2> || std::is_same_v<T, Engine::Vector3> ||
           std::is_same_v<T, Engine::Vector4> || std::is_same_v<T, Engine::Rect> ||
           std::is_same_v<T, Engine::Quaternion> || std::is_same_v<T, Engine::Matrix4x4> ||
           std::is_same_v<T, Engine::Color> || std::is_same_v<T, Engine::Color32> ||
           std::is_same_v<T, Engine::LayerMask> || std::is_same_v<T, Engine::GUIStyle>;
  }
};
