// Whether the home screen has shown the remove-ads popup by itself; cleared when a no-ads
// period ends.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/BoolPreferenceRepository.h"

namespace Repository::IAP {

class RemoveAdsShownRepository final : public Shared::Core::Repository::BoolStoreRepository {
 public:
  static constexpr std::string_view kFullName = "Repository.IAP.RemoveAdsShownRepository";

  RemoveAdsShownRepository() : BoolStoreRepository(Shared::Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Repository::IAP
