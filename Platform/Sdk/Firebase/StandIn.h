// The stand-in behind Firebase's app, crash reporting, installations, analytics and messaging: it
// answers the dependency check with the scripted status, hands out the scripted ids and messaging
// token, records every call in order (a refused call too) and logs analytics events to the events
// log. Answers come as the script's deliveries say; by default on the next frame, on the main
// thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Json.h"
#include "Platform/Sdk/DelayedCalls.h"
#include "Platform/Sdk/Firebase/Analytics.h"
#include "Platform/Sdk/Firebase/FirebaseApp.h"
#include "Platform/Sdk/Firebase/Messaging.h"
#include "Platform/Sdk/StandInModule.h"

namespace Sdk::Firebase {

// What the SDK answers; the "firebase" section of an SDK scenario file.
struct FirebaseScript {
  DependencyStatus dependencyStatus = DependencyStatus::Available;
  Delivery dependencyCheck;
  // The other tasks: the analytics instance id, the installation id and the messaging token.
  Delivery answers;
  std::string analyticsInstanceId = "standin-analytics-instance-id";
  std::string installationId = "standin-installation-id";
  bool installationIdFails = false;
  std::string messagingToken = "standin-messaging-token";

  static constexpr auto JsonFields() {
    using Engine::Json;
    return std::tuple{Json::Field("dependencyStatus", &FirebaseScript::dependencyStatus),
                      Json::Field("dependencyCheck", &FirebaseScript::dependencyCheck),
                      Json::Field("answers", &FirebaseScript::answers),
                      Json::Field("analyticsInstanceId", &FirebaseScript::analyticsInstanceId),
                      Json::Field("installationId", &FirebaseScript::installationId),
                      Json::Field("installationIdFails", &FirebaseScript::installationIdFails),
                      Json::Field("messagingToken", &FirebaseScript::messagingToken)};
  }
};

class StandIn final : public StandInModule<StandIn, FirebaseScript> {
 public:
  // Its calls read "FirebaseApp.CheckAndFixDependenciesAsync()",
  // "FirebaseAnalytics.LogEvent(\"start\", {\"level\":1})", ...
  explicit StandIn(Engine::Runtime&) : StandInModule("Firebase") {}

  // The dependency check's answer, once it has come.
  std::optional<DependencyStatus> checkedStatus() const { return _checked; }
  // The SDK renews the messaging token: TokenReceived carries it.
  void RenewToken(std::string token, Delivery when = {});
  // Back to a fresh SDK with the default script: no calls, no pending answers, no subscribers.
  void Reset();

 private:
  friend class FirebaseApp;
  friend class Crashlytics;
  friend class FirebaseInstallations;
  friend class FirebaseAnalytics;
  friend class FirebaseMessaging;

  void RequireAvailable(std::string_view call) const;
  template <class T>
  std::shared_ptr<Task<T>> Answer(T result) {
    auto task = std::make_shared<Task<T>>();
    _delayed.After(_script.answers, [task, result = std::move(result)] { task->SetResult(result); });
    return task;
  }

  std::optional<DependencyStatus> _checked;
  bool _uncaughtExceptionsAsFatal = false;
  FirebaseApp _app;
  Engine::Event<const TokenReceivedEventArgs&> _tokenReceived;
  Engine::Event<const MessageReceivedEventArgs&> _messageReceived;
};

}  // namespace Sdk::Firebase
