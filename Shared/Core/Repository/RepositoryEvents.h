// The global hub on which every stored-value repository announces a change after its own event:
// the repository, then the new value (bool) or the old and the new value.
#pragma once

#include <cstdint>
#include <string>

#include "Platform/Engine/Event.h"

namespace Shared::Core::Repository {

class IBoolRepository;
class IIntRepository;
class ILongRepository;
class IStringRepository;

class RepositoryEvents {
 public:
  static Engine::Event<IBoolRepository*, bool>& OnBoolValueChangedEvent();
  static Engine::Event<IIntRepository*, int, int>& OnIntValueChangedEvent();
  static Engine::Event<ILongRepository*, std::int64_t, std::int64_t>& OnLongValueChangedEvent();
  static Engine::Event<IStringRepository*, const std::string&, const std::string&>& OnStringValueChangedEvent();
};

}  // namespace Shared::Core::Repository
