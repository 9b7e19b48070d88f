// A text that another library keeps in the Android default shared preferences: Get reads it
// through the Java bridge on every call, Set writes and commits it at once (no comparison, no
// events) and answers whether the commit stored it. Delete throws std::logic_error (not
// implemented).
#pragma once

#include <string>

#include "Platform/Sdk/Android/Bridge.h"
#include "Shared/Core/Repository/StringBaseRepository.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Core::Repository {

class StringDefaultSharedPreferencesRepository : public StringBaseRepository, public virtual Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Shared.Core.Repository.StringDefaultSharedPreferencesRepository";
  static constexpr std::string_view Tag = "StringDefaultSharedPreferencesRepository";

  // Takes the shared preferences now; a bridge failure reaches the caller.
  StringDefaultSharedPreferencesRepository(std::string name, std::string defaultValue);

  std::string Get() const override { return _sharedPreferences.getString(Name(), DefaultValue()); }
  bool Set(const std::string& diffValue) override;
  void Delete() override;

 private:
  Sdk::Android::SharedPreferences _sharedPreferences;
};

}  // namespace Shared::Core::Repository
