// The SDK version report: asks every source in order, merges their entities by name and, when a
// configuration repository was given, posts the request as JSON to the configured endpoint with
// the API key as the "x-api-key" header (the key is never logged). Nothing in the program starts
// one. The repository is not owned: it must outlive the report's routine.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"
#include "Shared/Core/Repository/RemoteConfig/IRemoteConfigRepository.h"
#include "Shared/SharedReport/ISharedVersionReport.h"
#include "Shared/SharedReport/VersionReportConfig.h"

namespace Shared::SharedReport {

using VersionReportConfigRepository = Core::Repository::RemoteConfig::IRemoteConfigRepository<VersionReportConfig>;

class SharedVersionReport final : public ISharedVersionReport {
 public:
  static constexpr std::string_view kFullName = "Shared.SharedReport.SharedVersionReport";
  static constexpr std::string_view kApiKeyHeader = "x-api-key";

  // Without a repository the versions are collected and nothing is sent.
  SharedVersionReport(Engine::Ref<Engine::Behaviour> host, VersionReportConfigRepository* configRepository)
      : _host(std::move(host)), _configRepository(configRepository) {}

  // The sources of the "versions" resource in its order, then the mediation plug-in's and the
  // Amazon plug-in's; throws when the resource is missing or does not read.
  static std::unique_ptr<SharedVersionReport> NewDefaultInstance(Engine::Ref<Engine::Behaviour> host,
                                                                 VersionReportConfigRepository* configRepository);

  void Add(std::shared_ptr<IVersionGetter> getter) override;
  void Report() override;

 private:
  // Holds its own copies of the sources, so that it outlives the report object.
  static Engine::Routine ReportRoutine(std::vector<std::shared_ptr<IVersionGetter>> getters,
                                       VersionReportConfigRepository* configRepository);

  Engine::Ref<Engine::Behaviour> _host;
  VersionReportConfigRepository* _configRepository = nullptr;
  std::vector<std::shared_ptr<IVersionGetter>> _getters;
};

}  // namespace Shared::SharedReport
