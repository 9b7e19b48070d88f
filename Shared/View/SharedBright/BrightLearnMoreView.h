// The web-indexing SDK's learn-more button: it opens the SDK maker's page about its web indexing.
#pragma once

#include <string_view>

#include "Platform/Engine/UI/Button.h"
#include "Shared/Core/IoC/SharedBehaviour.h"

namespace Shared::View::SharedBright {

class BrightLearnMoreView : public Core::IoC::SharedBehaviour {
  ENGINE_COMPONENT("Shared.View.SharedBright.BrightLearnMoreView")

 public:
  // The maker's page is not known to the app: a placeholder until the SDK ships with it.
  static constexpr std::string_view LearnMoreURL = "https://bright-sdk.example/web-indexing";

  void Start() override;
};

}  // namespace Shared::View::SharedBright
