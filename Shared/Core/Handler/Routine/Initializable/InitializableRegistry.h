// Start-up services by full type name, in registration order.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"

namespace Shared::Core::Handler::Routine::Initializable {

class InitializableRegistry {
 public:
  using Items = std::vector<std::pair<std::string, IInitializable*>>;

  static const Items& items();
  // Refuses a key already present (std::invalid_argument).
  static void Register(std::string key, IInitializable* item);
  // The services named by `serviceOrders` that are registered, in that order (a name listed
  // twice yields its service twice), then every other registered service in registration order.
  static std::vector<IInitializable*> GetOrderedInitializables(const std::vector<std::string>& serviceOrders);
  // The key a service was registered under, or "".
  static std::string_view KeyOf(const IInitializable* item);
  // Empties the registry (tests and a new container).
  static void Clear();
};

}  // namespace Shared::Core::Handler::Routine::Initializable
