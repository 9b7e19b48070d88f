/*
 * Pointer callbacks are converted from screen pixels to canvas units and passed on through static
 * events, so listeners subscribe without holding an instance, and all instances raise the same
 * events. Awake measures the scale once; until then it is 1 and positions pass through as pixels.
 */
#include "UtilityFramework/Input/FullScreenTouchHandler.h"

#include <string>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/UI/RectTransform.h"

Engine::Event<Engine::Vector2>& FullScreenTouchHandler::OnTouchDown() {
  // Built on the first call and shared by reference from then on, so a listener can subscribe
  // before a handler exists. The other accessors work the same way.
  static Engine::Event<Engine::Vector2> event;
  return event;
}

Engine::Event<Engine::Vector2>& FullScreenTouchHandler::OnTouchUp() {
  static Engine::Event<Engine::Vector2> event;
  return event;
}

Engine::Event<Engine::Vector2>& FullScreenTouchHandler::OnTouchBeginDrag() {
  static Engine::Event<Engine::Vector2> event;
  return event;
}

Engine::Event<Engine::Vector2, Engine::Vector2>& FullScreenTouchHandler::OnTouchDrag() {
  static Engine::Event<Engine::Vector2, Engine::Vector2> event;
  return event;
}

Engine::Event<Engine::Vector2>& FullScreenTouchHandler::OnTouchEndDrag() {
  static Engine::Event<Engine::Vector2> event;
  return event;
}

void FullScreenTouchHandler::Awake() {
  const auto* rect = GetComponent<Engine::RectTransform>();
  if (!rect) {
    Engine::Log::Warning(std::string(GetTypeName()) + " requires " +
                         std::string(Engine::TypeName<Engine::RectTransform>::Short()));
    return;
  }
  const float height = rect->rect().height;
  const float screenHeight = static_cast<float>(Engine::Screen::height());
  // A screen 1920 pixels high over a rectangle 960 units high gives 2, so a press at pixel (400,
  // 600) is announced as (200, 300). A zero height on either side falls back to 1, because
  // ToUnitSpace divides by this value.
  _pixelsPerUnit = height > 0.0f && screenHeight > 0.0f ? screenHeight / height : 1.0f;
}

void FullScreenTouchHandler::OnPointerDown(Engine::PointerEventData& eventData) {
  OnTouchDown().Invoke(ToUnitSpace(eventData.position));
}

void FullScreenTouchHandler::OnPointerUp(Engine::PointerEventData& eventData) {
  OnTouchUp().Invoke(ToUnitSpace(eventData.position));
}

void FullScreenTouchHandler::OnBeginDrag(Engine::PointerEventData& eventData) {
  OnTouchBeginDrag().Invoke(ToUnitSpace(eventData.position));
}

void FullScreenTouchHandler::OnDrag(Engine::PointerEventData& eventData) {
  // The movement takes the same conversion as the position: it is a pure scale with no offset, so
  // it holds for differences too.
  OnTouchDrag().Invoke(ToUnitSpace(eventData.position), ToUnitSpace(eventData.delta));
}

void FullScreenTouchHandler::OnEndDrag(Engine::PointerEventData& eventData) {
  OnTouchEndDrag().Invoke(ToUnitSpace(eventData.position));
}
