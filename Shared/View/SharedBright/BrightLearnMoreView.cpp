/*
 * Finds the button on its own object at Start and makes each tap open the fixed address.
 */
#include "Shared/View/SharedBright/BrightLearnMoreView.h"

#include <string>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"

namespace Shared::View::SharedBright {

void BrightLearnMoreView::Start() {
  auto* button = GetComponent<Engine::Button>();
  if (!button) {
    Engine::Log::Error("BrightLearnMoreView->Start: no button on " + sceneObject().name());
    return;
  }
  // The handler captures nothing, so it does not depend on this view still existing.
  button->onClick().Subscribe([] { Engine::Application::OpenURL(std::string(LearnMoreURL)); });
}

}  // namespace Shared::View::SharedBright
