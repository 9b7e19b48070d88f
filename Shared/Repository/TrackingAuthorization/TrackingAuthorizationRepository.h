// The tracking-authorization status.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/IntPreferenceRepository.h"

namespace Shared::Repository::TrackingAuthorization {

// Holds the status as a plain int through IntPreferenceRepository, identified by kFullName; no
// default is passed and no range is checked, so callers interpret the number themselves.
class TrackingAuthorizationRepository final : public Core::Repository::IntPreferenceRepository {
 public:
  static constexpr std::string_view kFullName =
      "Shared.Repository.TrackingAuthorization.TrackingAuthorizationRepository";

  TrackingAuthorizationRepository() : IntPreferenceRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::TrackingAuthorization
