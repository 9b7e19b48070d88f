/*
 * Holds one event object per value type for the whole process. Each is a function-local static
 * built on its accessor's first call, so subscribers and announcing repositories may come in
 * either order and still reach the same object.
 */
#include "Shared/Core/Repository/RepositoryEvents.h"

namespace Shared::Core::Repository {

Engine::Event<IBoolRepository*, bool>& RepositoryEvents::OnBoolValueChangedEvent() {
  static Engine::Event<IBoolRepository*, bool> event;
  return event;
}

Engine::Event<IIntRepository*, int, int>& RepositoryEvents::OnIntValueChangedEvent() {
  static Engine::Event<IIntRepository*, int, int> event;
  return event;
}

Engine::Event<ILongRepository*, std::int64_t, std::int64_t>& RepositoryEvents::OnLongValueChangedEvent() {
  static Engine::Event<ILongRepository*, std::int64_t, std::int64_t> event;
  return event;
}

Engine::Event<IStringRepository*, const std::string&, const std::string&>&
RepositoryEvents::OnStringValueChangedEvent() {
  // Handlers get references that need not outlive the call, so one that keeps a text must copy it.
  static Engine::Event<IStringRepository*, const std::string&, const std::string&> event;
  return event;
}

}  // namespace Shared::Core::Repository
