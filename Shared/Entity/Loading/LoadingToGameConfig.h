// The remote rule of the loading-to-game screen: how many seconds it shows its progress before a
// match. "unlock" is carried for the remote text's sake; nothing reads it.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Shared::Entity::Loading {

class LoadingToGameConfig {
 public:
  static constexpr std::string_view kFullName = "Shared.Entity.Loading.LoadingToGameConfig";

  bool Unlock() const { return _unlock; }
  int TimeDisplay() const { return _timeDisplay; }

  std::string ToString() const { return Engine::Json::Serialize(*this); }

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("unlock", &LoadingToGameConfig::_unlock),
                      Engine::Json::Field("time_display", &LoadingToGameConfig::_timeDisplay)};
  }

 private:
  bool _unlock = false;
  int _timeDisplay = 0;
};

}  // namespace Shared::Entity::Loading
