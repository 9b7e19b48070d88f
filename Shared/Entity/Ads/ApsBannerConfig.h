// One Amazon banner slot: its size in dp and its slot id; phones bid on 320 x 50, tablets on
// 728 x 90.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "Platform/Engine/Json.h"

namespace Shared::Entity::Ads {

class ApsBannerConfig {
 public:
  static constexpr std::string_view kFullName = "Shared.Entity.Ads.ApsBannerConfig";

  // A default slot is 0 x 0 with an empty id. The fields have no setters, so other values come
  // from the constructor below or a JSON read.
  ApsBannerConfig() = default;
  ApsBannerConfig(int width, int height, std::string id) : _width(width), _height(height), _id(std::move(id)) {}

  static ApsBannerConfig NewPhoneInstance(std::string id) { return {320, 50, std::move(id)}; }
  // NewTabletInstance("abc") serializes with w 728, h 90 and id "abc".
  static ApsBannerConfig NewTabletInstance(std::string id) { return {728, 90, std::move(id)}; }

  int Width() const { return _width; }
  int Height() const { return _height; }
  const std::string& Id() const { return _id; }
  std::string ToString() const { return Engine::Json::Serialize(*this); }

  // The JSON keys are separate from the field names, so renaming a private field leaves the
  // written form unchanged.
  static constexpr auto JsonFields() {
    using Engine::Json;
    return std::tuple{Json::Field("w", &ApsBannerConfig::_width), Json::Field("h", &ApsBannerConfig::_height),
                      Json::Field("id", &ApsBannerConfig::_id)};
  }

 private:
  int _width = 0;
  int _height = 0;
  std::string _id;
};

}  // namespace Shared::Entity::Ads
