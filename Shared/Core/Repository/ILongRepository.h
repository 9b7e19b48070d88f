// A named 64-bit value with a default and a change event.
#pragma once

#include <cstdint>
#include <string>

#include "Platform/Engine/Event.h"

namespace Shared::Core::Repository {

class ILongRepository {
 public:
  // (old value, new value)
  using OnValueUpdated = Engine::Event<std::int64_t, std::int64_t>;

  virtual ~ILongRepository() = default;

  virtual const std::string& Name() const = 0;
  virtual std::int64_t DefaultValue() const = 0;
  virtual OnValueUpdated& onValueUpdated() = 0;
  virtual std::int64_t Get() const = 0;
  virtual void Set(std::int64_t newValue) = 0;
  virtual bool SetIfLargeThanCurrentValue(std::int64_t newValue) = 0;
  virtual std::int64_t AddMore(std::int64_t more) = 0;
  virtual std::int64_t Minus(std::int64_t less) = 0;
  virtual bool IsGreaterThanEqual(std::int64_t val) const = 0;
  virtual void Delete() = 0;
};

}  // namespace Shared::Core::Repository
