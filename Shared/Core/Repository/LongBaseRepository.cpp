/*
 * Settles the key and default of a 64-bit repository and computes on the value between the
 * subclass's Get and Set. With no wider type to hold the sum, overflow is detected by the compiler
 * builtins and the result replaced by the nearer bound.
 */
#include "Shared/Core/Repository/LongBaseRepository.h"

#include <limits>
#include <utility>

namespace Shared::Core::Repository {

LongBaseRepository::LongBaseRepository(RepositoryType type, std::string name, std::int64_t defaultValue)
    : _name(std::move(name)), _defaultValue(defaultValue) {
  if (_name.empty()) {
    _name = DefaultRepositoryExtensions::GetRepositoryName(type.fullName);
    _defaultValue = DefaultRepositoryExtensions::GetRepositoryLong(type.fullName);
  }
  DefaultRepositoryExtensions::RequireName(_name, type);
}

bool LongBaseRepository::SetIfLargeThanCurrentValue(std::int64_t newValue) {
  if (Get() >= newValue) return false;
  Set(newValue);
  return true;
}

std::int64_t LongBaseRepository::AddMore(std::int64_t more) {
  std::int64_t v = Get();
  if (more == 0) return v;
  // On overflow the builtin leaves the wrapped result in v, so it must be replaced before Set.
  // Only a positive addend can pass the upper end.
  if (__builtin_add_overflow(v, more, &v)) v = Saturated("AddMore", more > 0);
  Set(v);
  return v;
}

std::int64_t LongBaseRepository::Minus(std::int64_t less) {
  std::int64_t v = Get();
  if (less == 0) return v;
  // The direction is reversed here: Minus(-1) at the maximum would go above it, so it stays at the
  // maximum.
  if (__builtin_sub_overflow(v, less, &v)) v = Saturated("Minus", less < 0);
  Set(v);
  return v;
}

std::int64_t LongBaseRepository::Saturated(std::string_view method, bool upward) {
  std::int64_t bound = upward ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  Engine::Log::Error("LongBaseRepository->" + std::string(method) + ": " + _name +
                     " would leave the 64-bit range; it stays at " + std::to_string(bound));
  return bound;
}

}  // namespace Shared::Core::Repository
