// An int kept in memory only: it starts from its default at every app start.
#pragma once

#include <string>
#include <utility>

#include "Shared/Core/Repository/IntBaseRepository.h"

namespace Shared::Core::Repository {

class IntRamRepository : public IntBaseRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Core.Repository.IntRamRepository";
  static constexpr std::string_view Tag = "IntRamRepository";

  IntRamRepository(std::string name, int defaultValue)
      : IntRamRepository(RepositoryType(kFullName), std::move(name), defaultValue) {}

  int Get() const override { return _value; }
  void Set(int newValue) override;
  // Back to the default, without events.
  void Delete() override { _value = DefaultValue(); }

 protected:
  explicit IntRamRepository(RepositoryType type, std::string name = {}, int defaultValue = 0)
      : IntBaseRepository(type, std::move(name), defaultValue), _value(DefaultValue()) {}

 private:
  int _value;
};

}  // namespace Shared::Core::Repository
