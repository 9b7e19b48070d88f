#include "UtilityFramework/Device/InternetChecker.h"

#include "UtilityFramework/Device/DeviceInfo.h"

Engine::Event<bool>& InternetChecker::OnStatusChanged() {
  static Engine::Event<bool> event;
  return event;
}

void InternetChecker::Start() { StartRoutine(CRCheck(this)); }

// The routine runs on the checker itself, so it ends with it and the pointer never dangles.
Engine::Routine InternetChecker::CRCheck(InternetChecker* self) {
  for (;;) {
    self->SetInternetStatus(DeviceInfo::HasInternet());
    co_await Engine::WaitRealtime{1.0f};
  }
}

void InternetChecker::SetInternetStatus(bool status) {
  if (status == _internetStatus) return;
  _internetStatus = status;
  OnStatusChanged().Invoke(status);
}
