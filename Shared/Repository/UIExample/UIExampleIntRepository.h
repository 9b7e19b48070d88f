// A sample int for the UI debug view.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/IntPreferenceRepository.h"

namespace Shared::Repository::UIExample {

class UIExampleIntRepository final : public Core::Repository::IntPreferenceRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.UIExample.UIExampleIntRepository";

  UIExampleIntRepository() : IntPreferenceRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::UIExample
