// How many hint rewards were used.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/IntPreferenceRepository.h"

namespace Shared::Repository::SharedBright {

// Keeps one int through IntStoreRepository, identified by the kFullName text; the class adds no
// counting of its own, so all reads and writes use inherited methods.
class HintRewardUsedRepository final : public Core::Repository::IntStoreRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.SharedBright.HintRewardUsedRepository";

  HintRewardUsedRepository() : IntStoreRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::SharedBright
