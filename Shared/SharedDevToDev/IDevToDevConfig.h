// The set-up of the DevToDev analytics SDK: the app's id, the SDK's log level, the remote
// configuration's defaults and the strict mode.
#pragma once

#include <string>

#include "Platform/Engine/Json.h"

namespace Shared::SharedDevToDev {

class IDevToDevConfig {
 public:
  virtual ~IDevToDevConfig() = default;
  virtual const std::string& AppId() const = 0;
  virtual int Level() const = 0;
  // A JSON object: the default value of each remote key.
  virtual const Engine::JsonValue& DefaultRemoteConfigDictionary() const = 0;
  virtual bool StrictMode() const = 0;
};

}  // namespace Shared::SharedDevToDev
