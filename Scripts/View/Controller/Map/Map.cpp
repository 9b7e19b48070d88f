/*
 * Measures the map when it wakes and then answers random draws of spawn points. A draw picks a
 * group first and a point second, so points in small groups come up more often than points in
 * large ones. The player's draw leaves its index behind for the bot draws to avoid, so the player
 * has to be placed first for that to work. The prop methods search the children afresh on each
 * call and keep no list.
 */
#include "Scripts/View/Controller/Map/Map.h"

#include <algorithm>

#include "Platform/Engine/Random.h"
#include "Platform/Engine/Rendering/Debug.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Scripts/View/Controller/FallingObjects/FallingObject.h"
#include "UtilityFramework/Device/DeviceManager.h"

namespace Game {

namespace {

// Makes 21 counters, for levels 0 to 20.
constexpr int kMaxCountedLevel = 20;
constexpr float kSpawnGizmoRadius = 0.2f;

// The upper end is exclusive, so the result is a valid index. Callers must rule out an empty list
// first.
int DrawIndex(std::size_t count) { return Engine::Random::Range(0, static_cast<int>(count)); }

// Expects an index within range; the result is null when the referenced transform is gone.
Engine::Transform* PointAt(const std::vector<Engine::Ref<Engine::Transform>>& points, int index) {
  return points[static_cast<std::size_t>(index)].Get();
}

}  // namespace

void Map::Awake() {
  // Runs before the measuring below, so decoration switched off here does not enlarge the bounds.
  if (DeviceManager::IsLowEndDevice())
    for (const Engine::Ref<Engine::SceneObject>& heavy : heavyObjects)
      if (Engine::SceneObject* object = heavy.Get()) object->SetActive(false);

  _bounds = {};
  bool first = true;
  for (const Engine::Renderer* renderer : GetComponentsInChildren<Engine::Renderer>()) {
    // The first box is copied, not merged, because merging into the zero box would pull the origin
    // in: a map spanning x 10 to 20 would measure 0 to 20.
    if (first)
      _bounds = renderer->bounds();
    else
      _bounds.Encapsulate(renderer->bounds());
    first = false;
  }
}

const std::vector<Engine::Ref<Engine::Transform>>* Map::GetRandomSpawnPoints(
    const std::vector<Engine::Ref<MapSpawnPoint>>& spawnPoints) const {
  if (spawnPoints.empty()) return nullptr;
  const MapSpawnPoint* group = spawnPoints[static_cast<std::size_t>(DrawIndex(spawnPoints.size()))].Get();
  // Points into the group itself, so use it only while that group exists.
  return group ? &group->points : nullptr;
}

Engine::Transform* Map::GetRandomPlayerSpawnPoint() {
  const auto* points = GetRandomSpawnPoints(playerSpawnPoints);
  if (!points || points->empty()) return nullptr;
  // Stored before the point is resolved, so the index is updated even if the entry turns out to be
  // gone.
  _lastPlayerSpawnIndex = DrawIndex(points->size());
  return PointAt(*points, _lastPlayerSpawnIndex);
}

Engine::Transform* Map::GetRandomBotSpawnPoint() {
  const auto* points = GetRandomSpawnPoints(botSpawnPoints);
  if (!points || points->empty()) return nullptr;
  // Redraws until the index differs; with 2 points and the player at 0 the result is 1. The size
  // check keeps a single-point group from looping forever.
  int index = DrawIndex(points->size());
  while (index == _lastPlayerSpawnIndex && points->size() > 1) index = DrawIndex(points->size());
  return PointAt(*points, index);
}

void Map::Rotate(float degree) { transform().Rotate(Engine::Vector3::up(), degree, Engine::Space::World); }

// Only deactivates, so calls add up: asking for level 3 and then level 4 leaves none of the props
// from the first call active.
void Map::ShowFallingObjectsByLevel(int lv) {
  for (FallingObject* prop : GetComponentsInChildren<FallingObject>())
    if (prop->GetLevel(true) != lv) prop->sceneObject().SetActive(false);
}

void Map::FindObjectByLevel() const {
  for (const FallingObject* prop : GetComponentsInChildren<FallingObject>()) (void)prop->GetLevel(true);
}

std::vector<int> Map::SumSizeRequire() const {
  std::vector<int> counts(kMaxCountedLevel + 1, 0);
  // Clamping keeps the index inside the table: a level of -1 counts at 0 and one of 25 at 20.
  for (const FallingObject* prop : GetComponentsInChildren<FallingObject>())
    ++counts[static_cast<std::size_t>(std::clamp(prop->GetLevel(true), 0, kMaxCountedLevel))];
  return counts;
}

void Map::OnDrawGizmos() const {
  Engine::Gizmos::SetColor(Engine::Color::green());
  Engine::Gizmos::DrawWireCube(_bounds.center, _bounds.size());
  // The colour applies to the draws that follow it, so it must change between the box and the
  // spheres.
  Engine::Gizmos::SetColor(Engine::Color::red());
  for (const Engine::Ref<MapSpawnPoint>& group : botSpawnPoints)
    if (const MapSpawnPoint* spawn = group.Get())
      for (const Engine::Ref<Engine::Transform>& point : spawn->points)
        if (const Engine::Transform* t = point.Get()) Engine::Gizmos::DrawSphere(t->position(), kSpawnGizmoRadius);
}

}  // namespace Game
