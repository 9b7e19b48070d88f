// An int kept in the engine's stored preferences under Name: read on every Get, written and
// flushed to disk on every Set that changes it, then announced on the own event and the hub.
#pragma once

#include <string>
#include <utility>

#include "Shared/Core/Repository/IntBaseRepository.h"

namespace Shared::Core::Repository {

class IntPreferenceRepository : public IntBaseRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Core.Repository.IntPreferenceRepository";

  // A given key and default (the configuration resource is not consulted).
  IntPreferenceRepository(std::string name, int defaultValue)
      : IntBaseRepository(RepositoryType(kFullName), std::move(name), defaultValue) {}

  int Get() const override;
  void Set(int newValue) override;
  void Delete() override;

 protected:
  explicit IntPreferenceRepository(RepositoryType type, std::string name = {}, int defaultValue = 0)
      : IntBaseRepository(type, std::move(name), defaultValue) {}
};

// The base of the app's stored int repositories.
class IntStoreRepository : public IntPreferenceRepository {
 protected:
  explicit IntStoreRepository(RepositoryType type, std::string name = {}, int defaultValue = 0)
      : IntPreferenceRepository(type, std::move(name), defaultValue) {}
};

using IntPlayerPrefsRepository = IntPreferenceRepository;

}  // namespace Shared::Core::Repository
