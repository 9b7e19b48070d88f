// Where the consent form step records the screen on show, so that an interrupted run reports it.
// The game fills the hook at start-up with its game manager's update of the interrupt screen;
// while it is empty the step writes "screen" into the game-interrupt context itself. Main thread.
#pragma once

#include <functional>
#include <string>

namespace Shared::Service::Ump {

class GameInterruptScreen {
 public:
  using Updater = std::function<void(const std::string& screen)>;

  // An empty updater puts the fallback back.
  static void SetUpdater(Updater updater);
  // Through the updater; without one through the game-interrupt service (nothing when none is bound).
  static void Update(const std::string& screen);

 private:
  static Updater& Current();
};

}  // namespace Shared::Service::Ump
