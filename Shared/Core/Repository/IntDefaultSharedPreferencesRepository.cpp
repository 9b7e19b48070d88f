/*
 * Captures the key, default and preferences handle for the inline Get, and routes the remaining
 * operations into one throwing helper. The two comparisons throw as well, so a caller has to
 * compare the result of Get itself.
 */
#include "Shared/Core/Repository/IntDefaultSharedPreferencesRepository.h"

#include <stdexcept>
#include <utility>

#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::Core::Repository {

namespace {
// Being noreturn lets the bool and int methods below end in this call without a return statement.
[[noreturn]] void NotImplemented(std::string_view method) {
  throw std::logic_error("IntDefaultSharedPreferencesRepository->" + std::string(method) +
                         ": not implemented, the value is read-only");
}
}  // namespace

// The handle is taken once and serves every later Get. An empty name is not looked up in the
// configuration here, unlike in IntBaseRepository.
IntDefaultSharedPreferencesRepository::IntDefaultSharedPreferencesRepository(std::string name, int defaultValue)
    : _name(std::move(name)),
      _defaultValue(defaultValue),
      _sharedPreferences(Utilities::SharedUtilities::GetDefaultSharedPreferences()) {}

void IntDefaultSharedPreferencesRepository::Set(int) { NotImplemented("Set"); }
bool IntDefaultSharedPreferencesRepository::SetIfLargeThanCurrentValue(int) {
  NotImplemented("SetIfLargeThanCurrentValue");
}
int IntDefaultSharedPreferencesRepository::AddMore(int) { NotImplemented("AddMore"); }
int IntDefaultSharedPreferencesRepository::Minus(int) { NotImplemented("Minus"); }
bool IntDefaultSharedPreferencesRepository::IsGreaterThanEqual(int) const { NotImplemented("IsGreaterThanEqual"); }
bool IntDefaultSharedPreferencesRepository::IsGreaterThanZero() const { NotImplemented("IsGreaterThanZero"); }
void IntDefaultSharedPreferencesRepository::Delete() { NotImplemented("Delete"); }

}  // namespace Shared::Core::Repository
