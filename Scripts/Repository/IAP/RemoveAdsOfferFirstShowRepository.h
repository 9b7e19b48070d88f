// Whether the package offer popup was ever opened.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/BoolPreferenceRepository.h"

namespace Repository::IAP {

class RemoveAdsOfferFirstShowRepository final : public Shared::Core::Repository::BoolStoreRepository {
 public:
  static constexpr std::string_view kFullName = "Repository.IAP.RemoveAdsOfferFirstShowRepository";

  RemoveAdsOfferFirstShowRepository() : BoolStoreRepository(Shared::Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Repository::IAP
