/*
 * Looks the consent service up at each press instead of by injection, takes its values and logs
 * them as JSON behind the Tag.
 */
#include "Shared/View/Ump/UmpDebugButton.h"

#include <string>

#include "Platform/Engine/Json.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Service/Ump/IUmpService.h"
#include "Shared/Utils/SharedLogger.h"

namespace Shared::View::Ump {

void UmpDebugButton::DebugUmp() {
  auto* service = Core::IoC::IoCExtensions::TryResolve<Service::Ump::IUmpService>();
  if (!service) return;
  // A local copy, so the dump works on one snapshot of the values.
  const Entity::Ump::UmpEntity values = service->Get();
  SHARED_LOG(std::string(Tag) + " " + Engine::Json::Dump(Engine::JsonValue(values)), {"[Ump]"});
}

}  // namespace Shared::View::Ump
