// Writes the app's version into a text: the version name, then the build's version code in
// brackets ("1.4.2(57)"). The text on the same object when none is set.
#pragma once

#include "Platform/Engine/UI/Text.h"
#include "Shared/Core/IoC/IoCBehaviour.h"

namespace Shared::View::Version {

class VersionText : public Core::IoC::IoCBehaviour {
  ENGINE_COMPONENT("Shared.View.Version.VersionText")

 public:
  // Editor-set.
  Engine::Ref<Engine::Text> text;

  void Awake() override;
};

}  // namespace Shared::View::Version
