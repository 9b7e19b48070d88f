// Pulls the match camera back as the player's vortel grows: the rig's follow offset eases toward
// the offset set in the editor times the camera scale of the player's level.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Rendering/FollowCamera.h"

namespace Game {

class CameraManager : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.CameraManager")

 public:
  // How fast the offset closes on its target, per second.
  static constexpr float kEaseRate = 5.0f;

  // ---- editor-set values
  Engine::Ref<Engine::FollowCamera> virtualCamera;
  // Nothing reads it.
  Engine::Vector2 minMaxPlayerSizeToDistanceRatio;

  // 1 at the lowest level up to 9 at the highest, linear in the player's level ratio; 1 without a
  // player's vortel.
  float GetCameraRate() const;
  Engine::Vector3 originFollowOffset() const { return _originFollowOffset; }

 protected:
  void Start() override;
  void Update() override;

 private:
  float _playerSizeToDistanceRatio = 0.0f;  // nothing reads it
  Engine::Ref<Engine::FollowCamera> _transposer;
  Engine::Vector3 _targetCameraOffset;  // nothing reads it
  Engine::Vector3 _originFollowOffset;
};

}  // namespace Game
