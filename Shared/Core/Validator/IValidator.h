// Gate rules: each answers one yes-or-no question. IValidator<> takes no argument, IValidator<T>
// one, IValidator<T, U> two. A feature that is gated declares a marker interface; its rules are
// the container objects that implement the marker and the rule interface.
#pragma once

namespace Shared::Core::Validator {

template <class... Args>
class IValidator {
 public:
  virtual ~IValidator() = default;
  virtual bool Validate(Args... args) = 0;
};

}  // namespace Shared::Core::Validator
