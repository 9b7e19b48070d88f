// Kept for stored files of earlier versions; nothing reads or writes it.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/BoolPreferenceRepository.h"

namespace Repository::RemoveAdsFirstShow {

class RemoveAdsFirstShowRepository final : public Shared::Core::Repository::BoolStoreRepository {
 public:
  static constexpr std::string_view kFullName = "Repository.RemoveAdsFirstShow.RemoveAdsFirstShowRepository";

  RemoveAdsFirstShowRepository() : BoolStoreRepository(Shared::Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Repository::RemoveAdsFirstShow
