// A rule that passes when a stored flag holds the expected value; any arguments are ignored.
#pragma once

#include "Shared/Core/Repository/IBoolRepository.h"
#include "Shared/Core/Validator/IValidator.h"

namespace Shared::Core::Validator {

template <class... Args>
class BoolRepositoryValidator final : public IValidator<Args...> {
 public:
  // The repository must outlive the rule.
  BoolRepositoryValidator(Repository::IBoolRepository& repository, bool expectedValue)
      : repository(&repository), expectedValue(expectedValue) {}

  bool Validate(Args...) override { return repository->Get() == expectedValue; }

 private:
  Repository::IBoolRepository* repository;
  bool expectedValue;
};

}  // namespace Shared::Core::Validator
