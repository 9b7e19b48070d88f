// Names of the static event properties.
#pragma once

#include <string_view>

namespace Shared::Service::Tracking {

// These are views of literals, valid for the whole run. GetProperty takes one as it is, while
// SetProperty needs an explicit std::string made from it.
struct PropertyConst {
  static constexpr std::string_view LEVEL = "level";
  // The text turns the constant's word order round, so search for "mode_game" when tracing this
  // property.
  static constexpr std::string_view GAME_MODE = "mode_game";
  static constexpr std::string_view SESSION_ID = "session_id";
  static constexpr std::string_view THEME = "theme";
  static constexpr std::string_view SUB_LEVEL = "sub_level";
  static constexpr std::string_view STAGE = "stage";
  static constexpr std::string_view SEGMENT = "segment";
  static constexpr std::string_view START_COUNT = "start_count";
  static constexpr std::string_view AREA = "area";
  static constexpr std::string_view LEVEL_DESIGN = "level_design";
  static constexpr std::string_view SCREEN = "screen";
};

}  // namespace Shared::Service::Tracking
