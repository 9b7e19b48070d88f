// A 64-bit value kept in the stored preferences as the decimal text of the value (the store holds
// no 64-bit integers). A stored text that is no number is logged and read as the default.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Shared/Core/Repository/LongBaseRepository.h"

namespace Shared::Core::Repository {

class LongPreferenceRepository : public LongBaseRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Core.Repository.LongPreferenceRepository";

  LongPreferenceRepository(std::string name, std::int64_t defaultValue)
      : LongBaseRepository(RepositoryType(kFullName), std::move(name), defaultValue) {}

  std::int64_t Get() const override;
  void Set(std::int64_t newValue) override;
  void Delete() override;

 protected:
  explicit LongPreferenceRepository(RepositoryType type, std::string name = {}, std::int64_t defaultValue = 0)
      : LongBaseRepository(type, std::move(name), defaultValue) {}
};

class LongStoreRepository : public LongPreferenceRepository {
 protected:
  explicit LongStoreRepository(RepositoryType type, std::string name = {}, std::int64_t defaultValue = 0)
      : LongPreferenceRepository(type, std::move(name), defaultValue) {}
};

}  // namespace Shared::Core::Repository
