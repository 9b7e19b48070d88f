/*
 * Keeps one set of screen metrics per runtime in a module and hands out a reference that callers
 * can change.
 */
#include "Platform/Sdk/Ios/ScaleFactorPlugin.h"

#include "Platform/Engine/Runtime.h"

namespace Sdk::Ios {

namespace {
struct MetricsModule final : Engine::RuntimeModule {
  explicit MetricsModule(Engine::Runtime&) {}
  ScreenMetrics metrics;
};
}  // namespace

ScreenMetrics& ScaleFactorPlugin::metrics() { return Engine::Runtime::Current().Module<MetricsModule>().metrics; }

}  // namespace Sdk::Ios
