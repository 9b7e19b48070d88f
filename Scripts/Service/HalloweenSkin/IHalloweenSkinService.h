// Whether the seasonal skin bundle is on sale, and its countdown text.
#pragma once

#include <functional>
#include <string_view>

namespace Game {
class LocalizationStringFormat;
}  // namespace Game

namespace Service::HalloweenSkin {

class IHalloweenSkinService {
 public:
  static constexpr std::string_view kFullName = "Service.HalloweenSkin.IHalloweenSkinService";

  virtual ~IHalloweenSkinService() = default;
  // True while the bundle is on sale to this player.
  virtual bool IsValidate() = 0;
  // Writes the time left into both texts (a text and its outline copy); when the sale is off or
  // over, only calls `callback` (when given).
  virtual void UpdateCountdownTimer(::Game::LocalizationStringFormat* formatText,
                                    ::Game::LocalizationStringFormat* outlineText, std::function<void()> callback) = 0;
};

}  // namespace Service::HalloweenSkin
