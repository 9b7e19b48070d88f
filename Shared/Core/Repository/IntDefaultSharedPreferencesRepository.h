// An int that another library keeps in the Android default shared preferences, read-only for the
// app: Get reads it through the Java bridge on every call; every other operation throws
// std::logic_error (not implemented). Key and default are exactly those given.
#pragma once

#include <string>

#include "Platform/Sdk/Android/Bridge.h"
#include "Shared/Core/Repository/IIntRepository.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Core::Repository {

class IntDefaultSharedPreferencesRepository : public IIntRepository, public virtual Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Shared.Core.Repository.IntDefaultSharedPreferencesRepository";
  static constexpr std::string_view Tag = "IntDefaultSharedPreferencesRepository";

  // Takes the shared preferences now; a bridge failure reaches the caller.
  IntDefaultSharedPreferencesRepository(std::string name, int defaultValue);

  const std::string& Name() const override { return _name; }
  int DefaultValue() const override { return _defaultValue; }
  // Never raised.
  OnIntValueUpdated& onIntValueUpdated() override { return _onIntValueUpdated; }
  int Get() const override { return _sharedPreferences.getInt(_name, _defaultValue); }

  void Set(int newValue) override;
  bool SetIfLargeThanCurrentValue(int newValue) override;
  int AddMore(int more) override;
  int Minus(int less) override;
  bool IsGreaterThanEqual(int val) const override;
  bool IsGreaterThanZero() const override;
  void Delete() override;

 private:
  std::string _name;
  int _defaultValue;
  OnIntValueUpdated _onIntValueUpdated;
  Sdk::Android::SharedPreferences _sharedPreferences;
};

}  // namespace Shared::Core::Repository
