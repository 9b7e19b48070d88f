#include "Shared/Service/Tracking/ValueObject.h"

#include "Platform/Engine/Json.h"

namespace Shared::Service::Tracking {

std::string ValueObject::ToString() const { return Engine::Json::Dump(Engine::JsonValue{{"value", _v}}); }

}  // namespace Shared::Service::Tracking
