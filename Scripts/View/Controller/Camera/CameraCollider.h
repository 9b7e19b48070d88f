// Makes the props that stand between the match camera and the player's vortel see-through while
// they are too big for the player to swallow, and gives them their own materials back once they
// leave the line of sight or a match begins, restarts or is left.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Scripts/View/Manager/ELevelState.h"

namespace Game {

class CameraCollider : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.CameraCollider")

 public:
  using Materials = std::vector<std::shared_ptr<Engine::Material>>;

  static constexpr std::size_t kMaxHits = 50;
  // Below this the camera and the vortel count as one point: the cast has no direction.
  static constexpr float kMinDirectionLength = 0.00001f;

  // ---- editor-set values
  int fallingObjectLayer = 0;
  std::shared_ptr<Engine::Material> transparentMaterial;

  // The renderers see-through now, in the order they turned.
  std::vector<Engine::Renderer*> TransparentRenderers() const;
  // For tests: the shared see-through arrays as a new process has them.
  static void ResetTransparentCache();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // A see-through renderer and its own materials. Held by handle, so a renderer destroyed in the
  // meantime is skipped, and a new one at the same address is never taken for it.
  struct TransparentEntry {
    Engine::Ref<Engine::Renderer> renderer;
    Materials own;
  };

  // One array per material count, every slot the see-through material; shared by every collider
  // for the app's life.
  static std::map<std::size_t, Materials>& TransparentCache();

  void OnLevelStateChanged(ELevelState state);
  void GatherHits();
  void MakeTransparent();
  void CollectToRevert();
  void Revert();
  void RestoreAll();
  TransparentEntry* FindTransparent(const Engine::Renderer* renderer);
  const Materials& TransparentArray(std::size_t count);

  std::vector<TransparentEntry> _transparentRenderers;
  std::vector<Engine::Ref<Engine::Renderer>> _hitRenderers;
  std::vector<Engine::Ref<Engine::Renderer>> _toRevert;
  std::array<Engine::RaycastHit, kMaxHits> _hitRaycasts{};
  Engine::Event<ELevelState>::Subscription _levelState;
};

}  // namespace Game
