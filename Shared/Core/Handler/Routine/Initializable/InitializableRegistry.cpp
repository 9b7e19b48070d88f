/*
 * Keeps one program-wide list of start-up services, which registration appends to and the lookups
 * scan from the front. It holds plain pointers, so a registered service must stay alive while its
 * entry is in use.
 */
#include "Shared/Core/Handler/Routine/Initializable/InitializableRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace Shared::Core::Handler::Routine::Initializable {

namespace {
// Built on first use, so registering during static initialisation works in whatever order the
// source files are initialised.
InitializableRegistry::Items& Store() {
  static InitializableRegistry::Items items;
  return items;
}
}  // namespace

const InitializableRegistry::Items& InitializableRegistry::items() { return Store(); }

void InitializableRegistry::Register(std::string key, IInitializable* item) {
  auto& items = Store();
  if (std::any_of(items.begin(), items.end(), [&](const auto& e) { return e.first == key; }))
    throw std::invalid_argument("InitializableRegistry->Register: an item with the same key has already been added: " +
                                key);
  items.emplace_back(std::move(key), item);
}

// With A, B and C registered, the order {C, X, A} gives C, A, B: X is unknown and skipped, B is
// appended.
std::vector<IInitializable*> InitializableRegistry::GetOrderedInitializables(
    const std::vector<std::string>& serviceOrders) {
  const auto& items = Store();
  std::vector<IInitializable*> out;
  for (const auto& name : serviceOrders)
    for (const auto& [key, item] : items)
      if (key == name) {
        out.push_back(item);
        break;
      }
  for (const auto& [key, item] : items)
    if (std::find(serviceOrders.begin(), serviceOrders.end(), key) == serviceOrders.end()) out.push_back(item);
  return out;
}

// The view points into the stored key, so do not keep it across Register or Clear.
std::string_view InitializableRegistry::KeyOf(const IInitializable* item) {
  for (const auto& [key, registered] : Store())
    if (registered == item) return key;
  return {};
}

void InitializableRegistry::Clear() { Store().clear(); }

}  // namespace Shared::Core::Handler::Routine::Initializable
