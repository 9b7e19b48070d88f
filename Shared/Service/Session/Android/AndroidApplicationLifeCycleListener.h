// The proxy of the app's Java listener of the application's and activities' life cycle. It
// registers itself through MyApplication when made; without that setter it logs one error and
// hears nothing for the life of the process.
//
// The Java side calls it on the Android UI thread. Each callback is handed to the engine's main
// thread and raises the matching AndroidApplicationEvents event there in the next frame, in the
// order the callbacks arrived, so that the sessions, the stored records, tracking and the hub's
// events are only ever entered from the main thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Sdk/Android/Bridge.h"

namespace Shared::Service::Session::Android {

// This side's mark of the proxy.
class IAndroidApplicationLifeCycleListener {
 public:
  virtual ~IAndroidApplicationLifeCycleListener() = default;
};

class AndroidApplicationLifeCycleListener final : public Sdk::Android::IAndroidApplicationLifeCycleListener,
                                                  public IAndroidApplicationLifeCycleListener {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Session.Android.AndroidApplicationLifeCycleListener";

  // Made and registered with the app's Java side.
  static std::shared_ptr<AndroidApplicationLifeCycleListener> Create();

  void onCreate() override;
  void onActivityCreated(const std::string& activity) override;
  void onActivityStarted(const std::string& activity) override;
  void onActivityResumed(const std::string& activity) override;
  void onActivityPaused(const std::string& activity) override;
  void onActivityPreStopped(const std::string& activity) override;
  void onActivityStopped(const std::string& activity) override;
  void onActivitySaveInstanceState(const std::string& activity) override;
  void onActivityDestroyed(const std::string& activity) override;

 private:
  AndroidApplicationLifeCycleListener() = default;
};

}  // namespace Shared::Service::Session::Android
