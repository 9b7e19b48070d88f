// A scene component that polls network reachability once a second of real time and announces
// each change of status.
#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Routine.h"
#include "UtilityFramework/Singleton/SingletonBehaviour.h"

class InternetChecker : public SingletonBehaviour<InternetChecker> {
  ENGINE_COMPONENT("InternetChecker")

 public:
  // Raised with the new status when it changes; the status starts false, so the first check
  // announces only a reachable network.
  static Engine::Event<bool>& OnStatusChanged();

  bool InternetStatus() const { return _internetStatus; }

 protected:
  void Start() override;

 private:
  static Engine::Routine CRCheck(InternetChecker* self);
  void SetInternetStatus(bool status);

  bool _internetStatus = false;
};
