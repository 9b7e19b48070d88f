// The mediation SDK's engine plug-in version, under "levelplay".
#pragma once

#include <string_view>

#include "Shared/SharedReport/AbstractVersionGetter.h"

namespace Shared::SharedReport {

class LevelPlayVersionGetter final : public AbstractVersionGetter {
 public:
  static constexpr std::string_view kFullName = "Shared.SharedReport.LevelPlayVersionGetter";
  // Becomes the entity's name and so its key in the posted "versions" object. Another source that
  // gives the same name is merged into the same entry instead of getting a second one.
  static constexpr std::string_view kName = "levelplay";

  explicit LevelPlayVersionGetter(Engine::Ref<Engine::Behaviour> host) : AbstractVersionGetter(std::move(host)) {}

  std::shared_ptr<Core::Async::IResultAsyncOperation<VersionEntity>> Get() override;
};

}  // namespace Shared::SharedReport
