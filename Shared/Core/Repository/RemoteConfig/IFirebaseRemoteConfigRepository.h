// A remote-config repository as the remote-config registry sees it: its key and the callback run
// when the key changes remotely.
#pragma once

#include <functional>
#include <string>

namespace Shared::Core::Repository::RemoteConfig {

class IFirebaseRemoteConfigRepository {
 public:
  virtual ~IFirebaseRemoteConfigRepository() = default;
  virtual std::string Name() const = 0;
  virtual const std::function<void()>& OnValueChangedEvent() const = 0;
  virtual void SetOnValueChangedEvent(std::function<void()> callback) = 0;
};

}  // namespace Shared::Core::Repository::RemoteConfig
