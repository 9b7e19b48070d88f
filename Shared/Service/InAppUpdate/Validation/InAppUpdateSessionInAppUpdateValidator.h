// Once per session: the first check of a session passes and records the session; every later one
// in the same session is refused. A missing record (none stored, or no session yet) reads as a
// new one, with session id 0.
#pragma once

#include <string_view>

#include "Shared/Core/IoC/Container.h"
#include "Shared/Repository/InAppUpdate/InAppUpdateRepository.h"
#include "Shared/Repository/Session/SessionRepository.h"
#include "Shared/Service/InAppUpdate/Validation/IInAppUpdateValidator.h"

namespace Shared::Service::InAppUpdate::Validation {

class InAppUpdateSessionInAppUpdateValidator final : public IInAppUpdateValidator {
 public:
  static constexpr std::string_view kFullName =
      "Shared.Service.InAppUpdate.Validation.InAppUpdateSessionInAppUpdateValidator";

  void Inject(Core::IoC::Resolver& resolver) {
    _sessionRepository = resolver.Resolve<Repository::Session::SessionRepository>();
    _repository = resolver.Resolve<Repository::InAppUpdate::InAppUpdateRepository>();
  }

  bool Validate() override;

 private:
  Repository::Session::SessionRepository* _sessionRepository = nullptr;
  Repository::InAppUpdate::InAppUpdateRepository* _repository = nullptr;
};

}  // namespace Shared::Service::InAppUpdate::Validation
