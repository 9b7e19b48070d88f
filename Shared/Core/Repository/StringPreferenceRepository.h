// A text kept in the stored preferences under Name: read on every Get, written and flushed on
// every Set that changes it.
#pragma once

#include <string>
#include <utility>

#include "Shared/Core/Repository/StringBaseRepository.h"

namespace Shared::Core::Repository {

class StringPreferenceRepository : public StringBaseRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Core.Repository.StringPreferenceRepository";

  StringPreferenceRepository(std::string name, std::string defaultValue)
      : StringBaseRepository(RepositoryType(kFullName), std::move(name), std::move(defaultValue)) {}

  std::string Get() const override;
  bool Set(const std::string& diffValue) override;
  void Delete() override;

 protected:
  explicit StringPreferenceRepository(RepositoryType type, std::string name = {}, std::string defaultValue = {})
      : StringBaseRepository(type, std::move(name), std::move(defaultValue)) {}
};

class StringStoreRepository : public StringPreferenceRepository {
 protected:
  explicit StringStoreRepository(RepositoryType type, std::string name = {}, std::string defaultValue = {})
      : StringPreferenceRepository(type, std::move(name), std::move(defaultValue)) {}
};

}  // namespace Shared::Core::Repository
