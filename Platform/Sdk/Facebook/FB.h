// The Facebook SDK as its callers see it: its initialised state, initialisation with the SDK's
// own settings or with the caller's, and the report of an app activation. The completion
// callback hears the SDK's answer; IsInitialized tells what it was. The stand-in's controls are
// in StandIn.h.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Sdk::Facebook {

using InitDelegate = std::function<void()>;
// Told whether the game is shown again after the SDK covered it.
using HideDelegate = std::function<void(bool isGameShown)>;

// The caller's settings of the long initialisation.
struct InitParams {
  std::string appId;
  std::optional<std::string> clientToken;
  bool cookie = false;
  bool logging = false;
  bool status = false;
  bool xfbml = false;
  bool frictionlessRequests = false;
  std::optional<std::string> authResponse;
  std::string javascriptSDKLocale;
};

class FB {
 public:
  static bool IsInitialized();
  // With the settings the app ships with.
  static void Init(InitDelegate onInitComplete);
  static void Init(const InitParams& params, HideDelegate onHide, InitDelegate onInitComplete);
  // Throws std::logic_error while the SDK is not initialised.
  static void ActivateApp();
};

}  // namespace Sdk::Facebook
