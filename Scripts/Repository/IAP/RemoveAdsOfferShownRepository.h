// Whether the package offer popup was ever closed.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/BoolPreferenceRepository.h"

namespace Repository::IAP {

class RemoveAdsOfferShownRepository final : public Shared::Core::Repository::BoolStoreRepository {
 public:
  static constexpr std::string_view kFullName = "Repository.IAP.RemoveAdsOfferShownRepository";

  RemoveAdsOfferShownRepository() : BoolStoreRepository(Shared::Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Repository::IAP
