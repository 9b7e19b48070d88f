// Marks what a vortel can pick up; it has no operations.
#pragma once

namespace Game {

class IPickable {
 public:
  virtual ~IPickable() = default;
};

}  // namespace Game
