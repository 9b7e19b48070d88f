/*
 * Scales the follow offset of the camera rig with the player's level. Start records the rig's
 * offset once, and Update eases the live offset toward that record times the current rate.
 */
#include "Scripts/View/Controller/Camera/CameraManager.h"

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Time.h"
#include "Scripts/Define/Define.h"
#include "Scripts/View/Controller/Vortel/Vortel.h"
#include "Scripts/View/Manager/VortelManager.h"

namespace Game {

float CameraManager::GetCameraRate() const {
  constexpr Engine::Vector2Int scale = Define::Global::MIN_MAX_CAMERA_SCALE;
  Vortel* player = VortelManager::I()->GetMainVortel();
  float ratio = player ? Engine::Mathf::Clamp01(player->GetLevelRatio()) : 0.0f;
  // With a scale of 1 to 9, a level ratio of 0.5 gives 1 + 8 x 0.5 = 5.
  return static_cast<float>(scale.x) + static_cast<float>(scale.y - scale.x) * ratio;
}

void CameraManager::Start() {
  _transposer = virtualCamera;
  if (Engine::FollowCamera* rig = _transposer.Get()) _originFollowOffset = rig->followOffset();
}

void CameraManager::Update() {
  Engine::FollowCamera* rig = _transposer.Get();
  if (!rig || !VortelManager::I()->GetMainVortel()) return;
  // Scaling the recorded offset, not the live one, keeps the rate from compounding frame after
  // frame.
  Engine::Vector3 target = _originFollowOffset * GetCameraRate();
  // A 0.02 s frame closes 10% of the gap; one of 0.2 s or longer closes it whole.
  float t = Engine::Mathf::Clamp01(Engine::Time::deltaTime() * kEaseRate);
  Engine::Vector3 offset = rig->followOffset();
  rig->SetFollowOffset(offset + (target - offset) * t);
}

}  // namespace Game
