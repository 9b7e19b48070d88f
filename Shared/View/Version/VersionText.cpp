/*
 * Builds the version text once, on Awake, and writes it to the label; a label that cannot be found
 * is logged and nothing is written.
 */
#include "Shared/View/Version/VersionText.h"

#include <string>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::View::Version {

void VersionText::Awake() {
  IoCBehaviour::Awake();
  // A text set in the editor wins over the one on this object.
  if (!text) text = GetComponent<Engine::Text>();
  Engine::Text* t = text.Get();
  if (!t) {
    Engine::Log::Error("VersionText->Awake: no text on " + sceneObject().name());
    return;
  }
  t->SetText(Engine::Application::version() + "(" + Utilities::SharedUtilities::GetVersionCode() + ")");
}

}  // namespace Shared::View::Version
