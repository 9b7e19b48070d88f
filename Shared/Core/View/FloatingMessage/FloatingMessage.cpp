/*
 * Writes the message's text, looking for a label again if the kept one was destroyed.
 */
#include "Shared/Core/View/FloatingMessage/FloatingMessage.h"

namespace Shared::Core::View::FloatingMessage {

void FloatingMessage::SetText(std::string text) {
  if (!messageText) messageText = GetComponent<Engine::Text>();
  messageText->SetText(std::move(text));
}

}  // namespace Shared::Core::View::FloatingMessage
