/*
 * Filters the entries through the validator, sums their weights and walks them with one random
 * draw, so an entry's chance is its weight over the sum.
 */
#include "Scripts/View/Maps/RandomMapWeighter.h"

#include "Platform/Engine/Random.h"

namespace Game::Maps {

bool RandomMapWeighter::IsValid(const MapWeight& entry) const {
  if (!m_MapValidator) return true;
  // A validator judges maps by id: an entry without a map has none to judge.
  return entry.m_Map && m_MapValidator(entry.m_Map->id);
}

const RandomMapWeighter::MapWeight* RandomMapWeighter::GetRandom() const {
  std::vector<const MapWeight*> valid;
  // These pointers, and the one returned, point into m_MapWeights and last only until that list
  // changes.
  for (const MapWeight& entry : GetValidMaps()) valid.push_back(&entry);
  if (valid.empty()) return nullptr;
  float sum = 0.0f;
  for (const MapWeight* entry : valid) sum += entry->m_Weight;
  return SelectByDraw(valid, Engine::Random::Range(0.0f, sum));
}

const RandomMapWeighter::MapWeight* RandomMapWeighter::SelectByDraw(const std::vector<const MapWeight*>& entries,
                                                                    float draw) {
  if (entries.empty()) return nullptr;
  float remainder = draw;
  for (const MapWeight* entry : entries) {
    // With weights 1, 2 and 3, a draw of 2.5 leaves 1.5, then -0.5, and picks the second.
    remainder -= entry->m_Weight;
    if (remainder <= 0.0f) return entry;
  }
  // Reached when rounding leaves a remainder above 0.
  return entries.back();
}

}  // namespace Game::Maps
