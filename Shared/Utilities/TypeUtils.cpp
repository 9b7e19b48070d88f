/*
 * Cuts given parts out of a dotted name and turns the remaining dots into slashes.
 */
#include "Shared/Utilities/TypeUtils.h"

#include <algorithm>

namespace Shared::Utilities {

std::string TypeUtils::RemoveAll(std::string text, std::string_view part) {
  // An empty part matches everywhere and erases nothing, so the loop below would never end.
  if (part.empty()) return text;
  // The search resumes at the cut, so a match formed across it stays: removing "ab" from "aabb"
  // leaves "ab".
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
  return text;
}

std::string TypeUtils::ToPath(std::string text) {
  std::ranges::replace(text, '.', '/');
  return text;
}

}  // namespace Shared::Utilities
