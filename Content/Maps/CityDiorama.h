// The city's home-screen diorama under its addressable key "CityDiorama": a small model of a
// street corner (a base, a road, a few buildings and a car) that sways on its DioramaRoad3DDisplay
// and can be greyed out renderer by renderer.
#pragma once

#include <string_view>

namespace Content {

class CityDiorama {
 public:
  static constexpr std::string_view kKey = "CityDiorama";
  static void Register();
};

}  // namespace Content
