// Object templates found by behaviour class: the template of T lives at T's template resource
// path (its full name without "View." and "Entity.", dots turned into slashes), and T's component
// on it is what callers get.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/SceneObject.h"
#include "Shared/Utilities/TypeUtils.h"

namespace Shared::Core::Repository::Template {

class ITemplateRepository {
 public:
  virtual ~ITemplateRepository() = default;

  // T's component on its template; null when there is no template carrying T.
  template <class T>
  T* GetOrLoad() {
    static_assert(!T::kFullName.empty(), "a template is found by its class's full name");
    Engine::SceneObject* o =
        GetOrLoadObject(T::kFullName, Utilities::TypeUtils::ResolveTemplateFilePath<T>(), &Carries<T>);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // Templates stay loaded for the app's life.
  template <class T>
  void Unload() {}

 protected:
  using Carrier = bool (*)(const Engine::SceneObject&);
  template <class T>
  static bool Carries(const Engine::SceneObject& o) {
    return o.GetComponent<T>() != nullptr;
  }
  // The template object of the class `fullName` at `path`, when it carries the class.
  virtual Engine::SceneObject* GetOrLoadObject(std::string_view fullName, const std::string& path, Carrier carries) = 0;
};

}  // namespace Shared::Core::Repository::Template
