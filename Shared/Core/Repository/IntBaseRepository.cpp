/*
 * Settles the key and default of an int repository, then builds its arithmetic as a read through
 * Get, a computation, and a write through Set. Both calls are virtual, so storage and change
 * events belong to the subclass.
 */
#include "Shared/Core/Repository/IntBaseRepository.h"

#include <limits>
#include <utility>

namespace Shared::Core::Repository {

IntBaseRepository::IntBaseRepository(RepositoryType type, std::string name, int defaultValue)
    : _name(std::move(name)), _defaultValue(defaultValue) {
  // An empty name takes both key and default from the configuration entry; a default passed with
  // it is overwritten.
  if (_name.empty()) {
    _name = DefaultRepositoryExtensions::GetRepositoryName(type.fullName);
    _defaultValue = DefaultRepositoryExtensions::GetRepositoryInt(type.fullName);
  }
  DefaultRepositoryExtensions::RequireName(_name, type);
}

bool IntBaseRepository::SetIfLargeThanCurrentValue(int newValue) {
  if (Get() >= newValue) return false;
  Set(newValue);
  return true;
}

int IntBaseRepository::AddMore(int more) {
  int v = Get();
  if (more == 0) return v;
  v = Add("AddMore", v, more);
  Set(v);
  return v;
}

int IntBaseRepository::Minus(int less) {
  int v = Get();
  if (less == 0) return v;
  // Widened before negating because -(-2147483648) does not fit an int: Minus(-2147483648) at 0
  // gives the sum 2147483648, which Add cuts to 2147483647.
  v = Add("Minus", v, -static_cast<long long>(less));
  Set(v);
  return v;
}

int IntBaseRepository::Add(std::string_view method, int current, long long delta) {
  long long sum = current + delta;
  if (std::in_range<int>(sum)) return static_cast<int>(sum);
  int saturated = sum > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  Engine::Log::Error("IntBaseRepository->" + std::string(method) + ": " + _name + " would leave the 32-bit range (" +
                     std::to_string(sum) + "); it stays at " + std::to_string(saturated));
  return saturated;
}

}  // namespace Shared::Core::Repository
