// The Amazon ad SDK's engine plug-in version, under "aps".
#pragma once

#include <string_view>

#include "Shared/SharedReport/AbstractVersionGetter.h"

namespace Shared::SharedReport {

class ApsVersionGetter final : public AbstractVersionGetter {
 public:
  static constexpr std::string_view kFullName = "Shared.SharedReport.ApsVersionGetter";
  // Becomes the entity's name, by which the report merges sources.
  static constexpr std::string_view kName = "aps";
  // Get reports this text as it stands and nothing here reads it from the plug-in, so it has to be
  // updated by hand along with the plug-in.
  static constexpr std::string_view kEnginePluginVersion = "2.0.0";

  explicit ApsVersionGetter(Engine::Ref<Engine::Behaviour> host) : AbstractVersionGetter(std::move(host)) {}

  std::shared_ptr<Core::Async::IResultAsyncOperation<VersionEntity>> Get() override;
};

}  // namespace Shared::SharedReport
