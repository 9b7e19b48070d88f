/*
 * Assigns the value before raising the own event and then the hub's, so listeners calling Get see
 * the new one.
 */
#include "Shared/Core/Repository/IntRamRepository.h"

#include "Shared/Core/Repository/RepositoryEvents.h"

namespace Shared::Core::Repository {

void IntRamRepository::Set(int newValue) {
  int old = _value;
  if (newValue == old) return;
  _value = newValue;
  onIntValueUpdated().Invoke(old, newValue);
  RepositoryEvents::OnIntValueChangedEvent().Invoke(this, old, newValue);
}

}  // namespace Shared::Core::Repository
