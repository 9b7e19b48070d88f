// A flag kept in the stored preferences as the int 1 or 0 under Name: only a stored 1 reads as
// true. Read on every Get; written and flushed on every Set that changes it.
#pragma once

#include <string>
#include <utility>

#include "Shared/Core/Repository/BoolBaseRepository.h"

namespace Shared::Core::Repository {

class BoolPreferenceRepository : public BoolBaseRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Core.Repository.BoolPreferenceRepository";
  static constexpr int True = 1;
  static constexpr int False = 0;

  BoolPreferenceRepository(std::string name, bool defaultValue)
      : BoolPreferenceRepository(RepositoryType(kFullName), std::move(name), defaultValue) {}

  bool Get() const override;
  void Set(bool newValue) override;

 protected:
  explicit BoolPreferenceRepository(RepositoryType type, std::string name = {}, bool defaultValue = false)
      : BoolBaseRepository(type, std::move(name), defaultValue), _realDefaultValue(DefaultValue()) {}

 private:
  bool _realDefaultValue;
};

class BoolStoreRepository : public BoolPreferenceRepository {
 protected:
  explicit BoolStoreRepository(RepositoryType type, std::string name = {}, bool defaultValue = false)
      : BoolPreferenceRepository(type, std::move(name), defaultValue) {}
};

using BoolPlayerPrefsRepository = BoolPreferenceRepository;

}  // namespace Shared::Core::Repository
