// Firebase Cloud Messaging as its callers see it: the token and message events and the token
// request. The token reaches the app through TokenReceived (after GetTokenAsync, and whenever the
// SDK renews it), on whatever thread the SDK delivers it. GetTokenAsync throws a
// FirebaseException until the dependency check has answered Available.
#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Event.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/Firebase/Task.h"

namespace Sdk::Firebase {

struct FirebaseMessage {
  std::string From;
  std::string MessageId;
  TextMap Data;
};

struct TokenReceivedEventArgs {
  std::string Token;
};

struct MessageReceivedEventArgs {
  FirebaseMessage Message;
};

class FirebaseMessaging {
 public:
  static Engine::Event<const TokenReceivedEventArgs&>& TokenReceived();
  static Engine::Event<const MessageReceivedEventArgs&>& MessageReceived();
  // The task's result is the token too; it completes after the event.
  static std::shared_ptr<Task<std::string>> GetTokenAsync();
};

}  // namespace Sdk::Firebase
