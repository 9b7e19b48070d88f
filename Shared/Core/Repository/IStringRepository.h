// A named text with a default and a change event. A missing default reads as the empty text.
#pragma once

#include <string>

#include "Platform/Engine/Event.h"

namespace Shared::Core::Repository {

class IStringRepository {
 public:
  // (old value, new value)
  using OnValueUpdated = Engine::Event<const std::string&, const std::string&>;

  virtual ~IStringRepository() = default;

  virtual const std::string& Name() const = 0;
  virtual const std::string& DefaultValue() const = 0;
  virtual OnValueUpdated& onValueUpdated() = 0;
  virtual std::string Get() const = 0;
  // True when something was written.
  virtual bool Set(const std::string& diffValue) = 0;
  virtual void Delete() = 0;
};

}  // namespace Shared::Core::Repository
