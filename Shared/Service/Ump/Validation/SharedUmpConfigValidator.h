// The remote consent switch for Android; a value that cannot be read counts as off.
#pragma once

#include <string_view>

#include "Shared/Core/IoC/Container.h"
#include "Shared/Repository/Ump/UmpConfigRepository.h"
#include "Shared/Service/Ump/Validation/IUmpValidator.h"

namespace Shared::Service::Ump::Validation {

class SharedUmpConfigValidator final : public IUmpValidator {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ump.Validation.SharedUmpConfigValidator";

  void Inject(Core::IoC::Resolver& resolver) {
    _umpConfigRepository = resolver.Resolve<Repository::Ump::UmpConfigRepository>();
  }

  bool Validate() override {
    auto config = _umpConfigRepository->Get();
    return config && config->IsEnable();
  }

 private:
  Repository::Ump::UmpConfigRepository* _umpConfigRepository = nullptr;
};

}  // namespace Shared::Service::Ump::Validation
