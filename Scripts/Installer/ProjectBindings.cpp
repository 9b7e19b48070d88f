#include "Scripts/Installer/ProjectBindings.h"

namespace Game {

using namespace Shared::Core::IoC;

BindingTable ProjectBindings() {
  BindingTable t;
  // Rows, by rank (services 1-40, repositories 41-108, components 109-166).
  return t;
}

}  // namespace Game
