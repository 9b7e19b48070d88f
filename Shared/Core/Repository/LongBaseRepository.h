// The shared part of the long repositories, as IntBaseRepository in 64 bits: additions saturate
// at the ends of the range (logged) rather than overflow.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Shared/Core/Repository/DefaultRepository.h"
#include "Shared/Core/Repository/ILongRepository.h"

namespace Shared::Core::Repository {

class LongBaseRepository : public ILongRepository, public virtual IDefaultRepositoryExtensions {
 public:
  const std::string& Name() const override { return _name; }
  std::int64_t DefaultValue() const override { return _defaultValue; }
  // The key and default may be changed after construction.
  void SetName(std::string name) { _name = std::move(name); }
  void SetDefaultValue(std::int64_t defaultValue) { _defaultValue = defaultValue; }
  OnValueUpdated& onValueUpdated() override { return _onValueUpdated; }

  bool SetIfLargeThanCurrentValue(std::int64_t newValue) override;
  std::int64_t AddMore(std::int64_t more) override;
  std::int64_t Minus(std::int64_t less) override;
  bool IsGreaterThanEqual(std::int64_t val) const override { return Get() >= val; }

 protected:
  explicit LongBaseRepository(RepositoryType type, std::string name = {}, std::int64_t defaultValue = 0);

 private:
  std::int64_t Saturated(std::string_view method, bool upward);

  std::string _name;
  std::int64_t _defaultValue;
  OnValueUpdated _onValueUpdated;
};

}  // namespace Shared::Core::Repository
