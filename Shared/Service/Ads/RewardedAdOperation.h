// What a rewarded show reports: its placement, whether the reward was earned, whether the ad was
// closed, and the text to show the player. The text is null for failures the player is not told
// about, which is not the same as an empty text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "Platform/Engine/Json.h"

namespace Shared::Service::Ads {

class RewardedAdOperation {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ads.RewardedAdOperation";

  RewardedAdOperation() = default;
  RewardedAdOperation(std::string placement, std::optional<std::string> localizedErrorMessage)
      : LocalizedErrorMessage(std::move(localizedErrorMessage)), _placement(std::move(placement)) {}

  const std::string& Placement() const { return _placement; }

  bool IsRewarded = false;
  bool IsClosed = false;
  std::optional<std::string> LocalizedErrorMessage;

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("placement", &RewardedAdOperation::_placement),
                      Engine::Json::Field("is_rewarded", &RewardedAdOperation::IsRewarded),
                      Engine::Json::Field("is_closed", &RewardedAdOperation::IsClosed),
                      Engine::Json::Field("localized_error_message", &RewardedAdOperation::LocalizedErrorMessage)};
  }

 private:
  std::string _placement;
};

}  // namespace Shared::Service::Ads
