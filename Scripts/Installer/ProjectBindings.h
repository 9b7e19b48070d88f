// The composition root: the binding table of every marked class of the program, each at its rank
// in the declaration order.
#pragma once

#include "Shared/Core/IoC/BindingTable.h"

namespace Game {

Shared::Core::IoC::BindingTable ProjectBindings();

}  // namespace Game
