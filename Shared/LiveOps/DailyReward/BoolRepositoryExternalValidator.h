// Passes while a stored flag has the expected value.
#pragma once

#include "Shared/Core/Repository/IBoolRepository.h"
#include "Shared/LiveOps/DailyReward/IExternalValidator.h"

namespace Shared::LiveOps::DailyReward {

class BoolRepositoryExternalValidator final : public IExternalValidator {
 public:
  // A null repository throws std::invalid_argument naming "repository". The repository must
  // outlive the validator.
  BoolRepositoryExternalValidator(Core::Repository::IBoolRepository* repository, bool expectedValue);

  bool Validate() override { return _repository->Get() == _expectedValue; }

 private:
  Core::Repository::IBoolRepository* _repository;
  bool _expectedValue;
};

}  // namespace Shared::LiveOps::DailyReward
