// A process-wide publish/subscribe bus keyed by notification id: the ad services post that a
// full-screen ad starts or ends, the audio side listens, and neither knows the other. Callbacks
// run at once, on the poster's thread (the main thread), in registration order.
//
// A callback is held by identity: Callback is a shared handle, and two handles are the same
// callback when they share the function. Registering the same handle twice lists it once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/Utils/Boxed.h"
#include "Shared/Utils/OrderedMap.h"

namespace Shared::Service::NotificationCenter {

class SharedNotificationCenter {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.NotificationCenter.SharedNotificationCenter";

  using Parameters = Utils::OrderedMap<std::string, Utils::Boxed>;
  // (notification id, parameters or null)
  using Function = std::function<void(const std::string&, const Parameters*)>;
  using Callback = std::shared_ptr<const Function>;
  using CallbackList = std::vector<Callback>;
  using ListenerMap = std::map<std::string, std::shared_ptr<CallbackList>, std::less<>>;

  static Callback MakeCallback(Function function) { return std::make_shared<const Function>(std::move(function)); }

  // Appends the callback to the id's list unless it is already there; a null callback is ignored.
  static void Register(std::string_view cmd, const Callback& callback);
  // Removes the first occurrence of the callback; an emptied list takes its id with it.
  static void Unregister(std::string_view cmd, const Callback& callback);
  // Calls every callback of the id with (cmd, parameters). The walk goes by index over the live
  // list: one registered meanwhile runs in this walk, and after a removal the callback that moves
  // into the removed one's place is skipped. A callback's error ends the walk and reaches the poster.
  static void Notify(std::string_view cmd, const Parameters* parameters = nullptr);

  // Every id with its callbacks; created empty on first use and kept for the process's life.
  static const ListenerMap& Listeners() { return MutableListeners(); }

 private:
  static ListenerMap& MutableListeners();
};

}  // namespace Shared::Service::NotificationCenter
