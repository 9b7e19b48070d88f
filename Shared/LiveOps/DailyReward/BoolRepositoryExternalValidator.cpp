/*
 * Builds the stored-flag condition, refusing a null repository at construction.
 */
#include "Shared/LiveOps/DailyReward/BoolRepositoryExternalValidator.h"

#include <stdexcept>

namespace Shared::LiveOps::DailyReward {

BoolRepositoryExternalValidator::BoolRepositoryExternalValidator(Core::Repository::IBoolRepository* repository,
                                                                 bool expectedValue)
    : _repository(repository), _expectedValue(expectedValue) {
  // Checked here because Validate dereferences the pointer with no test of its own.
  if (!_repository) throw std::invalid_argument("Value cannot be null. (Parameter 'repository')");
}

}  // namespace Shared::LiveOps::DailyReward
