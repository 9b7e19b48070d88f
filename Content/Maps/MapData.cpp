/*
 * Reads a map from JSON and checks what the field types alone cannot express: the length of each
 * vector, positive sizes and a map name. Problems found on the way are thrown as a JsonError with
 * the path of the field, and Parse turns them into an error text and an empty result. MapBuilder
 * relies on these checks when it indexes the vectors.
 */
#include "Content/Maps/MapData.h"

#include <string>

namespace Content {

namespace {

// Throws a JsonError naming the field when the vector is not `length` numbers (positive ones when
// `positive`). The reader already refuses numbers beyond the float range.
void Check(const std::vector<float>& v, std::size_t length, bool positive, const std::string& where) {
  if (v.size() != length)
    throw Engine::JsonError(where, "expected " + std::to_string(length) + " numbers, got " + std::to_string(v.size()));
  // Written as a negated comparison so that zero, negatives and NaN are all refused.
  for (float f : v)
    if (positive && !(f > 0.0f)) throw Engine::JsonError(where, "a size is not positive");
}

void CheckBoxes(const std::vector<MapBox>& boxes, const std::string& list) {
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // Gives paths such as walls[2].size, counted from zero.
    const std::string where = list + "[" + std::to_string(i) + "]";
    Check(boxes[i].center, 3, false, where + ".center");
    Check(boxes[i].size, 3, true, where + ".size");
  }
}

void CheckGroups(const std::vector<MapSpawnGroup>& groups, const std::string& list) {
  for (std::size_t g = 0; g < groups.size(); ++g)
    for (std::size_t p = 0; p < groups[g].points.size(); ++p)
      Check(groups[g].points[p], 3, false, list + "[" + std::to_string(g) + "].points[" + std::to_string(p) + "]");
}

}  // namespace

// Stops at the first problem. The partly filled map is dropped, and the error text is left
// untouched on success.
std::optional<MapData> MapData::Parse(std::string_view text, std::string& error) {
  MapData data;
  try {
    Engine::Json::Populate(text, data);
    if (data.name.empty()) throw Engine::JsonError("name", "the map has no name");
    Check(data.groundSize, 2, true, "groundSize");
    CheckBoxes(data.walls, "walls");
    CheckBoxes(data.heavyObjects, "heavyObjects");
    CheckGroups(data.playerSpawnGroups, "playerSpawnGroups");
    CheckGroups(data.botSpawnGroups, "botSpawnGroups");
    for (std::size_t i = 0; i < data.props.size(); ++i)
      Check(data.props[i].position, 3, false, "props[" + std::to_string(i) + "].position");
  } catch (const Engine::JsonError& e) {
    error = e.what();
    return std::nullopt;
  }
  return data;
}

}  // namespace Content
