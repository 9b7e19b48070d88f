#include "Platform/Sdk/Firebase/Messaging.h"

#include "Platform/Sdk/Firebase/StandIn.h"

namespace Sdk::Firebase {

Engine::Event<const TokenReceivedEventArgs&>& FirebaseMessaging::TokenReceived() {
  return StandIn::Current()._tokenReceived;
}

Engine::Event<const MessageReceivedEventArgs&>& FirebaseMessaging::MessageReceived() {
  return StandIn::Current()._messageReceived;
}

std::shared_ptr<Task<std::string>> FirebaseMessaging::GetTokenAsync() {
  StandIn& sdk = StandIn::Current();
  sdk._calls.Record("FirebaseMessaging.GetTokenAsync");
  sdk.RequireAvailable("FirebaseMessaging.GetTokenAsync");
  auto task = std::make_shared<Task<std::string>>();
  sdk._delayed.After(sdk._script.answers, [&sdk, task, token = sdk._script.messagingToken] {
    try {
      sdk._tokenReceived.Invoke({token});
    } catch (...) {
      // When the event throws, the task still gets its token before the exception travels on, so
      // whoever awaits it is not left hanging.
      task->SetResult(token);
      throw;
    }
    task->SetResult(token);
  });
  return task;
}

}  // namespace Sdk::Firebase
