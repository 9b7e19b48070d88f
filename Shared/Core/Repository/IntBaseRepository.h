// The shared part of the int repositories: key and default fixed at construction (a given key, else
// the concrete class's entry in "Repository/RepositoryConfigurations"), the change event, and the
// arithmetic over Get and Set. Additions saturate at the ends of the 32-bit range (logged) rather
// than overflow.
#pragma once

#include <string>

#include "Shared/Core/Repository/DefaultRepository.h"
#include "Shared/Core/Repository/IIntRepository.h"

namespace Shared::Core::Repository {

class IntBaseRepository : public IIntRepository, public virtual IDefaultRepositoryExtensions {
 public:
  static constexpr int Zero = 0;

  const std::string& Name() const override { return _name; }
  int DefaultValue() const override { return _defaultValue; }
  OnIntValueUpdated& onIntValueUpdated() override { return _onIntValueUpdated; }

  bool SetIfLargeThanCurrentValue(int newValue) override;
  int AddMore(int more) override;
  int Minus(int less) override;
  bool IsGreaterThanEqual(int val) const override { return Get() >= val; }
  bool IsGreaterThanZero() const override { return Get() > Zero; }

 protected:
  explicit IntBaseRepository(RepositoryType type, std::string name = {}, int defaultValue = 0);

 private:
  int Add(std::string_view method, int current, long long delta);

  std::string _name;
  int _defaultValue;
  OnIntValueUpdated _onIntValueUpdated;
};

}  // namespace Shared::Core::Repository
