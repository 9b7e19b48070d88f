// Item ids to store product ids, through the container's item catalogue.
#pragma once

#include <string>
#include <string_view>

namespace Shared::Repository::Iap {

class IapExtensions {
 public:
  // The product id of the catalogue item `itemId`; any other text (and every text while no
  // catalogue is bound) comes back unchanged.
  static std::string ToIapProductId(std::string_view itemId);
};

}  // namespace Shared::Repository::Iap
