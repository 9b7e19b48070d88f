#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::Utilities {

namespace {
Engine::Ref<Engine::SceneObject>& HolderRef() {
  static Engine::Ref<Engine::SceneObject> holder;
  return holder;
}
}  // namespace

Engine::SceneObject* SharedUtilities::Holder() { return HolderRef().Get(); }
void SharedUtilities::SetHolder(Engine::SceneObject* holder) { HolderRef() = holder; }

}  // namespace Shared::Utilities
