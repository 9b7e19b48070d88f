/*
 * Relays the Java calls to the events that the controller subscribes to; the constructor's empty
 * handlers are in place before an outside subscriber can reach the object.
 */
#include "Shared/Service/InstallReferrer/InstallReferrerCallback.h"

namespace Shared::Service::InstallReferrer {

InstallReferrerCallback::InstallReferrerCallback() {
  _setupFinished.Subscribe([](int) {});
  _serviceDisconnected.Subscribe([] {});
}

void InstallReferrerCallback::onInstallReferrerSetupFinished(int responseCode) { _setupFinished.Invoke(responseCode); }

void InstallReferrerCallback::onInstallReferrerServiceDisconnected() { _serviceDisconnected.Invoke(); }

}  // namespace Shared::Service::InstallReferrer
