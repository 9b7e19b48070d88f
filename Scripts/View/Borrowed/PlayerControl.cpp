/*
 * Start() activates the character whose name matches the saved choice, and LateUpdate() works like
 * a joystick centred on clickedScreenPosition.
 */
#include "Scripts/View/Borrowed/PlayerControl.h"

#include <string>

#include "Platform/Engine/Input.h"
#include "Platform/Engine/Prefs.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"

namespace Game::Borrowed {

void PlayerControl::Start() {
  const std::string selected = Engine::Prefs::GetString(SELECTED_CHARACTER_KEY, kDefaultCharacter);
  // Only the first match is activated; the others are not hidden, and an unknown name changes
  // nothing.
  for (const auto& ref : characters)
    if (Engine::SceneObject* character = ref.Get(); character && character->name() == selected) {
      character->SetActive(true);
      break;
    }
}

void PlayerControl::LateUpdate() {
  // Set before the offset is taken, so the press itself moves nothing.
  if (Engine::Input::GetMouseButtonDown(0)) clickedScreenPosition = Engine::Input::mousePosition();
  if (!Engine::Input::GetMouseButton(0)) return;
  const Engine::Vector3 pointer = Engine::Input::mousePosition();
  Engine::Vector3 offset = pointer - clickedScreenPosition;
  const float threshold = screenPositionFollowThreshold * static_cast<float>(Engine::Screen::height());
  if (offset.magnitude() > threshold) {
    // Drags the centre along: with a threshold of 100, a pointer 150 to the right shifts it by 50
    // and leaves an offset of 100.
    clickedScreenPosition = pointer - offset.normalized() * threshold;
    offset = pointer - clickedScreenPosition;
  }
  const int width = Engine::Screen::width();
  if (width <= 0) return;
  const float w = static_cast<float>(width);
  // Both axes are divided by the width, so equal drags move equally far; screen y becomes world z.
  transform().SetPosition(transform().position() +
                          Engine::Vector3{offset.x / w, 0.0f, offset.y / w} * (movespeed * Engine::Time::deltaTime()));
}

}  // namespace Game::Borrowed
