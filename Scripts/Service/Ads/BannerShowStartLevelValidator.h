// Banner rule: banners show from the remote start level on ("is_first_show_level").
#pragma once

#include <string_view>

#include "Shared/Core/IoC/Container.h"
#include "Shared/Repository/Ads/BannerConfigRepository.h"
#include "Shared/Repository/Level/LevelRepository.h"
#include "Shared/Service/Ads/Validator/IBannerValidator.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Service::Ads {

// A stateless check over two repositories, the stored level and the remote banner record. Inject
// must run before Validate, which dereferences both pointers without a null test.
class BannerShowStartLevelValidator final : public Shared::Service::Ads::Validator::IBannerValidator,
                                            public virtual Shared::Core::Validator::IValidator<>,
                                            public Shared::Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Service.Ads.BannerShowStartLevelValidator";

  void Inject(Shared::Core::IoC::Resolver& resolver);
  bool Validate() override;

 private:
  // Both pointers are borrowed from the resolver and never deleted here, so the repositories must
  // outlive this rule.
  Shared::Repository::Level::LevelRepository* _levelRepository = nullptr;
  Shared::Repository::Ads::BannerConfigRepository* _configRepository = nullptr;
};

}  // namespace Service::Ads
