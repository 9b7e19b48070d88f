// The loading-to-game screen as the game flow drives it: once shown, it fills its bar and then
// runs the completion action.
#pragma once

#include <functional>

namespace Game {

class ILoadingToGameView {
 public:
  virtual ~ILoadingToGameView() = default;
  // The callback may be empty.
  virtual void StartLoading(std::function<void()> callback) = 0;
};

}  // namespace Game
