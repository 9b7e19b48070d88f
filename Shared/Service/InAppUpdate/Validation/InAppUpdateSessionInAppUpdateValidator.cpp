/*
 * Lets one update check through per session by comparing the stored session id with the current
 * one. Asking uses the session up, whether or not an update follows.
 */
#include "Shared/Service/InAppUpdate/Validation/InAppUpdateSessionInAppUpdateValidator.h"

namespace Shared::Service::InAppUpdate::Validation {

bool InAppUpdateSessionInAppUpdateValidator::Validate() {
  Entity::InAppUpdate::InAppUpdateEntity entity = _repository->Get().value_or(Entity::InAppUpdate::InAppUpdateEntity{});
  const std::int64_t session = _sessionRepository->Get().value_or(Entity::Session::SessionEntity{}).SessionId;
  if (entity.SessionId == session) return false;
  entity.SessionId = session;
  // Saved before the answer, so the next call is refused.
  _repository->Save(entity);
  return true;
}

}  // namespace Shared::Service::InAppUpdate::Validation
