/*
 * Keeps one pool of undrawn names for the whole process: GetRandomName fills it from fakeNames
 * when empty and removes one, and Clear empties it.
 */
#include "UtilityFramework/Utils/RandomName.h"

#include <vector>

#include "UtilityFramework/Extensions/IListExtension.h"

namespace {

// The names not drawn yet.
std::vector<std::string>& CurrentNames() {
  static std::vector<std::string> names;
  return names;
}

}  // namespace

std::string RandomName::GetRandomName() {
  std::vector<std::string>& names = CurrentNames();
  if (names.empty()) names.assign(fakeNames.begin(), fakeNames.end());
  return IListExtension::RemoveRandom(names);
}

void RandomName::Clear() { CurrentNames().clear(); }
