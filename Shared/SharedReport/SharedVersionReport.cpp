/*
 * Builds the default list of sources, asks them one after another in a routine on the host, and
 * folds their entities into one map. With a configuration at hand the map becomes a JSON body and
 * is posted; the outcome is logged and goes nowhere else. Report copies the list of source
 * pointers into the routine, so a source added later is not seen by a run already started.
 */
#include "Shared/SharedReport/SharedVersionReport.h"

#include <string>
#include <utility>

#include "Platform/Engine/Http.h"
#include "Platform/Engine/Log.h"
#include "Shared/SharedReport/AndroidSdkVersionGetter.h"
#include "Shared/SharedReport/ApsVersionGetter.h"
#include "Shared/SharedReport/LevelPlayVersionGetter.h"
#include "Shared/SharedReport/VersionDefine.h"
#include "Shared/SharedReport/VersionReportUtils.h"
#include "Shared/Utils/LinqUtility.h"
#include "Shared/Utils/SharedLogger.h"

namespace Shared::SharedReport {

std::unique_ptr<SharedVersionReport> SharedVersionReport::NewDefaultInstance(
    Engine::Ref<Engine::Behaviour> host, VersionReportConfigRepository* configRepository) {
  auto report = std::make_unique<SharedVersionReport>(host, configRepository);
  const VersionDefine define = VersionDefine::Load();
  for (const auto& [id, sdk] : define.Versions) {
    Utils::OrderedMap<std::string, std::string> accessPoints;
    // An empty access point gets no entry in the map. An SDK with neither still gets its getter,
    // with an empty map.
    if (!sdk.AndroidNativeAccessPoint.empty())
      accessPoints.Set(std::string(VersionEntity::kAndroidNative), sdk.AndroidNativeAccessPoint);
    if (!sdk.AndroidAdapterAccessPoint.empty())
      accessPoints.Set(std::string(VersionEntity::kAndroidAdapter), sdk.AndroidAdapterAccessPoint);
    report->Add(std::make_shared<AndroidSdkVersionGetter>(host, id, std::move(accessPoints)));
  }
  report->Add(std::make_shared<LevelPlayVersionGetter>(host));
  report->Add(std::make_shared<ApsVersionGetter>(host));
  return report;
}

void SharedVersionReport::Add(std::shared_ptr<IVersionGetter> getter) { _getters.push_back(std::move(getter)); }

void SharedVersionReport::Report() {
  Engine::Behaviour* host = _host.Get();
  if (!host) {
    Engine::Log::Error("SharedVersionReport->Report: the host behaviour is gone; nothing is reported");
    return;
  }
  host->StartRoutine(ReportRoutine(_getters, _configRepository));
}

Engine::Routine SharedVersionReport::ReportRoutine(std::vector<std::shared_ptr<IVersionGetter>> getters,
                                                   VersionReportConfigRepository* configRepository) {
  SdkVersions versions;
  for (const std::shared_ptr<IVersionGetter>& getter : getters) {
    std::shared_ptr<Core::Async::IResultAsyncOperation<VersionEntity>> operation = getter->Get();
    Engine::WaitUntil complete{[operation] { return operation->IsComplete(); }};
    // The next source is asked only after this one completes, so the sources never run side by
    // side and the report takes the sum of their waits.
    co_await complete;
    if (!operation->IsSuccess()) {
      Engine::Log::Warning("SharedVersionReport->Report: a version source failed: " +
                           operation->FailReason().value_or(""));
      // A failed source costs only its own versions; the rest are still asked and sent.
      continue;
    }
    const VersionEntity& entity = operation->Result();
    // The first source of a name creates the entry and fixes its place. A later one with the same
    // name has its kinds put into that entry, so an SDK's native and plug-in versions can come
    // from different sources.
    if (auto* known = versions.Find(entity.Name))
      Utils::LinqUtility::Upsert(*known, entity.Versions);
    else
      versions.Set(entity.Name, entity.Versions);
  }
  // Checked only after the loop, so the sources are asked even when nothing will be sent.
  if (!configRepository) co_return;

  // The configuration is read after all the waits, not when Report was called, so the values in
  // force at this moment are used.
  std::shared_ptr<const VersionReportConfig> config = configRepository->Get();
  if (!config) {
    Engine::Log::Error("SharedVersionReport->Report: no version report configuration; nothing is sent");
    co_return;
  }
  // The collected map is moved into the request here and must not be read afterwards.
  const std::string body = Engine::Json::Dump(VersionReportUtils::NewInstance(std::move(versions)).ToJson());
  SHARED_LOG_JSON("SharedVersionReport->Report", "body", body);
  std::shared_ptr<const Engine::HttpRequest> request =
      Engine::Http::PostJson(config->Endpoint, body, {{std::string(kApiKeyHeader), config->ApiKey}});
  Engine::WaitUntil answered{[request] { return request->isDone(); }};
  co_await answered;
  // Either outcome ends the routine; a failed request is not repeated.
  if (request->result() == Engine::HttpResult::Success) {
    SHARED_LOG_JSON("SharedVersionReport->Report: answered", "text", request->text());
  } else {
    Engine::Log::Error("SharedVersionReport->Report: the request failed: " + request->error());
  }
  request.reset();
}

}  // namespace Shared::SharedReport
