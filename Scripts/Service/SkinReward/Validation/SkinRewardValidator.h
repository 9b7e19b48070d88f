// The free-skin reward rule: whether the reward is offered and which two skins it offers (one
// free, one for a rewarded ad), from the remote rule and the player's profile. A missing rule
// counts as the reward off. It reads the profile and the scene's skin lists, so it lives with the
// game rather than the framework.
#pragma once

#include <string>
#include <string_view>

#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/Repository/RemoteConfig/IRemoteConfigRepository.h"
#include "Shared/Core/Validator/IValidator.h"
#include "Shared/Entity/SkinReward/SkinRewardConfig.h"

namespace Service::SkinReward::Validation {

class SkinRewardValidator final : public Shared::Core::Validator::IValidator<> {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.SkinReward.Validation.SkinRewardValidator";
  static constexpr std::string_view kFallbackFreeSkinId = "poke_ball";
  static constexpr std::string_view kFallbackAdSkinId = "ginger_cat";

  using ConfigRepository =
      Shared::Core::Repository::RemoteConfig::IRemoteConfigRepository<Shared::Entity::SkinReward::SkinRewardConfig>;

  // The container gives the skin reward rule's repository (bound under this contract).
  void Inject(Shared::Core::IoC::Resolver& resolver) { _configRepository = resolver.TryResolve<ConfigRepository>(); }
  void SetConfigRepository(ConfigRepository* repository) { _configRepository = repository; }

  // The reward is on, the campaign level is above the rule's and the reward was not yet taken.
  bool Validate() override;
  // The reward was taken.
  bool IsReady() const;
  // The rule's free skin when the reward is offered, the two indexes differ and the index names
  // a player skin; else "poke_ball".
  std::string GetFreeSkinId();
  // The same for the ad skin, else "ginger_cat".
  std::string GetAdSkinId();

 private:
  std::string SkinIdAt(bool free, std::string_view fallback);

  ConfigRepository* _configRepository = nullptr;
};

}  // namespace Service::SkinReward::Validation
