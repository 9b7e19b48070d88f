// Marker of classes that use the framework's shared helpers (SharedUtilities, the tracking
// facade). The helpers are static functions; the marker only records the intent.
#pragma once

namespace Shared::Utilities {

class ISharedUtility {
 public:
  virtual ~ISharedUtility() = default;
};

}  // namespace Shared::Utilities
