/*
 * Builds the flag's one-line text form from its name and state.
 */
#include "Shared/FlagLock.h"

std::string FlagLock::ToString() const {
  return "[FlagLock name=" + _name + ", isLock=" + (_isLock ? "True" : "False") + "]";
}
