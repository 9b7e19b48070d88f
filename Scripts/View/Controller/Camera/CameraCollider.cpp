/*
 * Swaps the materials of renderers that block the view of the player's vortel, and swaps them back
 * later. During play each frame gathers the blocking renderers, turns the new ones see-through,
 * then lists and reverts those no longer hit. The map entries hold the sole saved copy of a
 * renderer's own materials, so an entry may go only after its materials are given back or its
 * renderer is gone. Outside play the frame pass rests, and level state changes do the restoring.
 */
#include "Scripts/View/Controller/Camera/CameraCollider.h"

#include <algorithm>

#include "Platform/Engine/Physics/Collider.h"
#include "Scripts/View/Controller/FallingObjects/FallingObject.h"
#include "Scripts/View/Controller/Vortel/Vortel.h"
#include "Scripts/View/Manager/LevelManager.h"
#include "Scripts/View/Manager/VortelManager.h"

namespace Game {

namespace {

bool Holds(const std::vector<Engine::Ref<Engine::Renderer>>& set, const Engine::Renderer* renderer) {
  return std::any_of(set.begin(), set.end(), [renderer](const auto& r) { return r.Get() == renderer; });
}

}  // namespace

// A map keeps its elements in place as it grows, so the references TransparentArray hands out stay
// valid until the cache is cleared.
std::map<std::size_t, CameraCollider::Materials>& CameraCollider::TransparentCache() {
  static std::map<std::size_t, Materials> cache;
  return cache;
}

void CameraCollider::ResetTransparentCache() { TransparentCache().clear(); }

std::vector<Engine::Renderer*> CameraCollider::TransparentRenderers() const {
  std::vector<Engine::Renderer*> result;
  for (const TransparentEntry& entry : _transparentRenderers)
    if (Engine::Renderer* r = entry.renderer.Get()) result.push_back(r);
  return result;
}

void CameraCollider::Awake() {
  _levelState = LevelManager::OnLevelStateChanged().Scoped([this](ELevelState state) { OnLevelStateChanged(state); });
}

// The handler captures this object, so the subscription must end with it.
void CameraCollider::OnDestroy() { _levelState.Reset(); }

void CameraCollider::OnLevelStateChanged(ELevelState state) {
  // Update does nothing while no match is played, so swapped materials would otherwise stay on
  // past these changes.
  if (state == ELevelState::BEGIN || state == ELevelState::RESTART || state == ELevelState::EXIT) RestoreAll();
}

void CameraCollider::Update() {
  if (!LevelManager::I()->IsPlaying() || !VortelManager::I()->GetMainVortel()) return;
  // Renderers destroyed since the last frame leave the map here, before any lookup.
  std::erase_if(_transparentRenderers, [](const TransparentEntry& e) { return !e.renderer; });
  // The order matters: the later steps compare the see-through entries with this frame's hits, so
  // the hit list must be fresh.
  GatherHits();
  MakeTransparent();
  CollectToRevert();
  Revert();
}

void CameraCollider::GatherHits() {
  _hitRenderers.clear();
  Vortel* player = VortelManager::I()->GetMainVortel();
  const Engine::Vector3 c = transform().position();
  const Engine::Vector3 p = player->transform().position();
  const Engine::Vector3 offset = c - p;
  const float len = offset.magnitude();
  // A length near zero would make the division blow up, so the direction becomes zero instead.
  const Engine::Vector3 d = len > kMinDirectionLength ? offset / len : Engine::Vector3::zero();
  const int playerLevel = player->GetLevel();
  // The capsule's radius is the player's level, so a level 3 vortel clears a wider view than a
  // level 1 one. At most 50 hits are reported.
  const int count = Engine::Physics::CapsuleCastNonAlloc(c, p, static_cast<float>(playerLevel), d, _hitRaycasts, len,
                                                         fallingObjectLayer);
  for (int i = 0; i < count; ++i) {
    const Engine::RaycastHit& hit = _hitRaycasts[static_cast<std::size_t>(i)];
    if (!hit.collider || !hit.transform) continue;
    auto* prop = hit.transform->sceneObject().GetComponent<FallingObject>();
    // For a level 4 player a level 4 prop stays solid and a level 5 prop turns see-through.
    if (!prop || prop->GetLevel(true) <= playerLevel) continue;
    for (Engine::Renderer* r : prop->GetComponentsInChildren<Engine::Renderer>())
      if (!Holds(_hitRenderers, r)) _hitRenderers.emplace_back(r);
  }
}

void CameraCollider::MakeTransparent() {
  for (const Engine::Ref<Engine::Renderer>& ref : _hitRenderers) {
    Engine::Renderer* r = ref.Get();
    // A renderer already swapped must be skipped: saving it again would record the see-through
    // material as its own.
    if (!r || FindTransparent(r)) continue;
    _transparentRenderers.push_back({ref, r->sharedMaterials()});
    r->SetSharedMaterials(TransparentArray(r->sharedMaterials().size()));
  }
}

// Collecting first and reverting afterwards keeps Revert from erasing entries out of the list
// while it is being walked.
void CameraCollider::CollectToRevert() {
  _toRevert.clear();
  for (const TransparentEntry& entry : _transparentRenderers)
    if (!Holds(_hitRenderers, entry.renderer.Get())) _toRevert.push_back(entry.renderer);
}

void CameraCollider::Revert() {
  for (const Engine::Ref<Engine::Renderer>& ref : _toRevert) {
    Engine::Renderer* r = ref.Get();
    if (!r) continue;
    auto it = std::find_if(_transparentRenderers.begin(), _transparentRenderers.end(),
                           [r](const TransparentEntry& e) { return e.renderer.Get() == r; });
    if (it == _transparentRenderers.end()) continue;
    // The saved materials are moved out before the erase, which destroys the entry and invalidates
    // the iterator.
    r->SetSharedMaterials(std::move(it->own));
    _transparentRenderers.erase(it);
  }
}

void CameraCollider::RestoreAll() {
  for (TransparentEntry& entry : _transparentRenderers)
    if (Engine::Renderer* r = entry.renderer.Get()) r->SetSharedMaterials(std::move(entry.own));
  _transparentRenderers.clear();
  _hitRenderers.clear();
  _toRevert.clear();
}

CameraCollider::TransparentEntry* CameraCollider::FindTransparent(const Engine::Renderer* renderer) {
  for (TransparentEntry& entry : _transparentRenderers)
    if (entry.renderer.Get() == renderer) return &entry;
  return nullptr;
}

const CameraCollider::Materials& CameraCollider::TransparentArray(std::size_t count) {
  auto [it, added] = TransparentCache().try_emplace(count);
  // An array is filled once per count, so a later change of transparentMaterial does not reach
  // counts already cached.
  if (added) it->second.assign(count, transparentMaterial);
  return it->second;
}

}  // namespace Game
