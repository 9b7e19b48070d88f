/*
 * Requests the installation id and writes it to the log, keeping nothing. The request can fail by
 * throwing at once or through a task that ends without success, and both ways lead to LogFailure.
 */
#include "Shared/Service/Firebase/MobileFirebaseInstallationIdPostInitHandler.h"

#include <exception>
#include <string>

#include "Platform/Engine/Log.h"
#include "Shared/Utils/SharedLogger.h"

namespace Shared::Service::Firebase {

namespace {
void LogFailure(const std::string& cause) {
  Engine::Log::Warning(std::string(MobileFirebaseInstallationIdPostInitHandler::Tag) +
                       "->Handle: the installation id request failed: " + cause);
}
}  // namespace

void MobileFirebaseInstallationIdPostInitHandler::Handle(const Sdk::Firebase::FirebaseApp& app) {
  try {
    auto task = Sdk::Firebase::FirebaseInstallations::GetInstance(app).GetIdAsync();
    if (!task) return;
    // The callback captures nothing, so it does not depend on this handler still existing when the
    // answer comes.
    task->ContinueWithOnMainThread([](const Sdk::Firebase::Task<std::string>& t) {
      if (!t.IsCompletedSuccessfully()) {
        LogFailure(t.Exception());
        return;
      }
      SHARED_LOG_JSON_TAGGED(MobileFirebaseInstallationIdPostInitHandler::Tag, "installation id", "id", t.Result());
    });
  } catch (const std::exception& e) {
    LogFailure(e.what());
  }
}

}  // namespace Shared::Service::Firebase
