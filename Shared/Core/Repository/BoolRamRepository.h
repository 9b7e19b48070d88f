// A flag kept in memory only: it starts from its default at every app start.
#pragma once

#include <string>
#include <utility>

#include "Shared/Core/Repository/BoolBaseRepository.h"

namespace Shared::Core::Repository {

class BoolRamRepository : public BoolBaseRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Core.Repository.BoolRamRepository";

  // Names this class as the type, so an empty name is looked up under kFullName.
  BoolRamRepository(std::string name, bool defaultValue)
      : BoolRamRepository(RepositoryType(kFullName), std::move(name), defaultValue) {}

  bool Get() const override { return _value; }
  void Set(bool newValue) override {
    if (newValue == _value) return;
    // Stored before Notify, so a handler that sets the same value again stops at the check above
    // instead of recursing.
    _value = newValue;
    Notify(newValue);
  }

 protected:
  // Starts from DefaultValue(), not the parameter, since the base may have taken the default from
  // the class's entry.
  explicit BoolRamRepository(RepositoryType type, std::string name = {}, bool defaultValue = false)
      : BoolBaseRepository(type, std::move(name), defaultValue), _value(DefaultValue()) {}

 private:
  bool _value;
};

}  // namespace Shared::Core::Repository
