// A placement by name; the game makes a new one for every show request.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Shared/Service/Ads/IAdPlacement.h"

namespace Shared::Service::Ads {

class AdPlacement final : public IAdPlacement {
 public:
  static constexpr std::string_view Tag = "AdPlacement";

  explicit AdPlacement(std::string name) : _name(std::move(name)) {}

  std::string Name() const override { return _name; }
  std::string ToString() const { return "[AdPlacement Name=" + _name + "]"; }

 private:
  std::string _name;
};

}  // namespace Shared::Service::Ads
