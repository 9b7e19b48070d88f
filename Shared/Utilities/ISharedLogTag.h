// A class that names its own log tag once, so that the logger's class-and-method lines about its
// objects carry it.
#pragma once

#include <string>

namespace Shared::Utilities {

class ISharedLogTag {
 public:
  virtual ~ISharedLogTag() = default;
  virtual std::string LogTag() const = 0;
};

}  // namespace Shared::Utilities
