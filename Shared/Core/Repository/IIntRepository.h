// A named 32-bit value of the app (a counter, a level) with a default and a change event.
#pragma once

#include <string>

#include "Platform/Engine/Event.h"

namespace Shared::Core::Repository {

class IIntRepository {
 public:
  // (old value, new value)
  using OnIntValueUpdated = Engine::Event<int, int>;

  virtual ~IIntRepository() = default;

  virtual const std::string& Name() const = 0;
  virtual int DefaultValue() const = 0;
  virtual OnIntValueUpdated& onIntValueUpdated() = 0;
  virtual int Get() const = 0;
  virtual void Set(int newValue) = 0;
  // Sets and answers true only when the value is greater than the current one.
  virtual bool SetIfLargeThanCurrentValue(int newValue) = 0;
  // The value after adding (or subtracting); 0 changes nothing.
  virtual int AddMore(int more) = 0;
  virtual int Minus(int less) = 0;
  virtual bool IsGreaterThanEqual(int val) const = 0;
  virtual bool IsGreaterThanZero() const = 0;
  virtual void Delete() = 0;
};

}  // namespace Shared::Core::Repository
