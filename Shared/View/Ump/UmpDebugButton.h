// A diagnostics button that reads the stored consent values; they reach only the development log.
#pragma once

#include <string_view>

#include "Shared/Core/IoC/SharedBehaviour.h"

namespace Shared::View::Ump {

class UmpDebugButton : public Core::IoC::SharedBehaviour {
  ENGINE_COMPONENT("Shared.View.Ump.UmpDebugButton")

 public:
  static constexpr std::string_view Tag = "DebugConsentInfoButton";

  // Bound to the button in the editor. Nothing without a container or a consent service.
  void DebugUmp();
};

}  // namespace Shared::View::Ump
