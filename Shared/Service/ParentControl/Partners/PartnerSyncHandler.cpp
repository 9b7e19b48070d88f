/*
 * Turns the stored answers into two integers and passes them, in a fixed order, to the Java method
 * chosen by the subclass's constructor.
 */
#include "Shared/Service/ParentControl/Partners/PartnerSyncHandler.h"

#include "Platform/Engine/Application.h"
#include "Platform/Sdk/Android/Bridge.h"
#include "Shared/Utils/SharedLogger.h"

namespace Shared::Service::ParentControl::Partners {

void PartnerSyncHandler::Handle(const Entity::ParentControl::ParentControlEntity& entity) {
  if (Engine::Application::isEditor()) return;
  const int first = _first == FirstValue::YearOfBirth ? entity.YearOfBirth : entity.Age();
  const int gender = static_cast<int>(entity.Gender);
  // Logged before the call, so the values sent are on record even when the Java side throws.
  SHARED_LOG_JSON_TAGGED(_tag, "sync", "method", std::string(_method), "value", first, "gender", gender);
  Sdk::Android::Bridge::Current().CallStatic(_pluginClass, _method, {first, gender});
}

}  // namespace Shared::Service::ParentControl::Partners
