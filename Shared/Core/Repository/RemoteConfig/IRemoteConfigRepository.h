// The typed, read-only view of one remote-config value. The value is shared by every reader and
// immutable; null when there is neither a remote value nor a built-in default.
#pragma once

#include <memory>
#include <string>

namespace Shared::Core::Repository::RemoteConfig {

template <class T>
class IRemoteConfigRepository {
 public:
  virtual ~IRemoteConfigRepository() = default;
  // The remote-config key.
  virtual std::string Name() const = 0;
  virtual std::shared_ptr<const T> Get() = 0;
};

}  // namespace Shared::Core::Repository::RemoteConfig
