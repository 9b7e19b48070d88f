/*
 * Maps a refusal reason to a localisation key and looks up its text.
 */
#include "Shared/Service/Ads/Common/RewardedAdLocalizationFailMessageResolver.h"

#include "Platform/Engine/Localization.h"

namespace Shared::Service::Ads::Common {

std::string RewardedAdLocalizationFailMessageResolver::Resolve(RewardedAdShowFailReason from,
                                                               std::string /*defaultValue*/) {
  auto it = _keyMap.find(from);
  // With the default map, Other has no key and returns empty here without a table lookup.
  if (it == _keyMap.end()) return {};
  return Engine::Localization::GetLocalizedString(_localizationTable, it->second);
}

}  // namespace Shared::Service::Ads::Common
