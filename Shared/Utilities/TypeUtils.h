// Resource paths derived from a type's full name (kFullName).
#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/TypeName.h"

namespace Shared::Utilities {

class TypeUtils {
 public:
  // The resource path of a JSON record type: the full name without "Entity.", "." turned into
  // "/"; empty for a type without a full name.
  template <class T>
  static std::string ResoleEntityResourceFullname() {
    if constexpr (Engine::NamedType<T>)
      return ToPath(RemoveAll(std::string(T::kFullName), "Entity."));
    else
      return {};
  }
  // The resource path of a view's object template: the full name without "View." and then
  // "Entity.", "." turned into "/" ("Shared.View.ParentControl.ParentControlDialog" gives
  // "Shared/ParentControl/ParentControlDialog").
  template <class T>
  static std::string ResolveTemplateFilePath() {
    if constexpr (Engine::NamedType<T>)
      return ToPath(RemoveAll(RemoveAll(std::string(T::kFullName), "View."), "Entity."));
    else
      return {};
  }
  // The text with every occurrence of `part` removed, in one pass from the left.
  static std::string RemoveAll(std::string text, std::string_view part);

 private:
  static std::string ToPath(std::string text);
};

}  // namespace Shared::Utilities
