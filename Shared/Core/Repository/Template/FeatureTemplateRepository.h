// Template loaders. FeatureTemplateRepository loads on every call: a framework template (path
// under "Shared/") is first looked for at the path without "Shared/", so the app overrides it by
// placing its own there, and such an override is returned as it is; otherwise the template is
// deactivated, so that its copies start inactive. CacheFeatureTemplateRepository keeps what it
// found by class for the app's life.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Platform/Engine/Object.h"
#include "Shared/Core/Repository/Template/ITemplateRepository.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Core::Repository::Template {

class FeatureTemplateRepository : public ITemplateRepository, public virtual Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Shared.Core.Repository.Template.FeatureTemplateRepository";

 protected:
  Engine::SceneObject* GetOrLoadObject(std::string_view fullName, const std::string& path, Carrier carries) override;
};

class CacheFeatureTemplateRepository : public FeatureTemplateRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Core.Repository.Template.CacheFeatureTemplateRepository";

 protected:
  Engine::SceneObject* GetOrLoadObject(std::string_view fullName, const std::string& path, Carrier carries) override;

 private:
  std::map<std::string, Engine::Ref<Engine::SceneObject>, std::less<>> _templateCache;
};

// The framework's template loader, as the container provides it.
class SharedFeatureTemplateRepository final : public CacheFeatureTemplateRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Core.Repository.Template.SharedFeatureTemplateRepository";
};

}  // namespace Shared::Core::Repository::Template
