/*
 * Looks for the vortel on its own object and those above it when it wakes.
 */
#include "Scripts/View/Controller/Vortel/AutoSwallowTrigger.h"

#include "Scripts/View/Controller/Vortel/Vortel.h"
#include "Scripts/View/Controller/Vortel/VortelController.h"

namespace Game::Vortels {

void AutoSwallowTrigger::Awake() { _parentVortel = GetComponentInParent<Vortel>(); }

}  // namespace Game::Vortels
