#include "Shared/Service/NotificationCenter/SharedNotificationCenter.h"

#include <algorithm>

namespace Shared::Service::NotificationCenter {

SharedNotificationCenter::ListenerMap& SharedNotificationCenter::MutableListeners() {
  static ListenerMap listeners;
  return listeners;
}

void SharedNotificationCenter::Register(std::string_view cmd, const Callback& callback) {
  if (!callback) return;
  ListenerMap& listeners = MutableListeners();
  auto it = listeners.find(cmd);
  if (it == listeners.end()) it = listeners.emplace(std::string(cmd), std::make_shared<CallbackList>()).first;
  CallbackList& list = *it->second;
  if (std::find(list.begin(), list.end(), callback) == list.end()) list.push_back(callback);
}

void SharedNotificationCenter::Unregister(std::string_view cmd, const Callback& callback) {
  ListenerMap& listeners = MutableListeners();
  auto it = listeners.find(cmd);
  if (it == listeners.end()) return;
  CallbackList& list = *it->second;
  auto found = std::find(list.begin(), list.end(), callback);
  if (found != list.end()) list.erase(found);
  if (list.empty()) listeners.erase(it);
}

void SharedNotificationCenter::Notify(std::string_view cmd, const Parameters* parameters) {
  ListenerMap& listeners = MutableListeners();
  auto it = listeners.find(cmd);
  if (it == listeners.end()) return;
  // The walk keeps the list it started on, even when an emptied list leaves the map meanwhile.
  std::shared_ptr<CallbackList> list = it->second;
  const std::string id(cmd);
  for (std::size_t i = 0; i < list->size(); ++i) {
    // A copy, so a callback that unregisters itself keeps running on a live function.
    Callback callback = (*list)[i];
    (*callback)(id, parameters);
  }
}

}  // namespace Shared::Service::NotificationCenter
