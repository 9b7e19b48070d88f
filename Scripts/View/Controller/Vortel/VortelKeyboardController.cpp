/*
 * Moves the vortel by the raw keyboard axes, scaled by the joystick's sensitivity and the frame
 * time, and faces it along the step at once, without the base's turn rate.
 */
#include "Scripts/View/Controller/Vortel/VortelKeyboardController.h"

#include "Platform/Engine/Input.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Time.h"
#include "Scripts/Define/Define.h"

namespace Game {

void VortelKeyboardController::Update() {
  const float scale = Define::Vortel::JOYSTICK_SENSITIVITY * Engine::Time::deltaTime();
  const Engine::Vector3 step{Engine::Input::GetAxisRaw("Horizontal") * scale, 0.0f,
                             Engine::Input::GetAxisRaw("Vertical") * scale};
  // A zero step has no direction to look along, so the vortel keeps its facing.
  if (step.magnitude() <= 0.0f) return;
  transform().SetRotation(Engine::Quaternion::LookRotation(step));
  transform().SetPosition(transform().position() + step);
}

}  // namespace Game
