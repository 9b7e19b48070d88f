// The versions of one SDK read from its Java classes, one per kind through its access point.
#pragma once

#include <string>
#include <string_view>

#include "Shared/SharedReport/AbstractVersionGetter.h"
#include "Shared/Utils/OrderedMap.h"

namespace Shared::SharedReport {

class AndroidSdkVersionGetter final : public AbstractVersionGetter {
 public:
  static constexpr std::string_view kFullName = "Shared.SharedReport.AndroidSdkVersionGetter";

  // Kind ("android_native", "android_adapter") to access point, in order.
  AndroidSdkVersionGetter(Engine::Ref<Engine::Behaviour> host, std::string name,
                          Utils::OrderedMap<std::string, std::string> accessPoints)
      : AbstractVersionGetter(std::move(host)), _name(std::move(name)), _accessPoints(std::move(accessPoints)) {}

  std::shared_ptr<Core::Async::IResultAsyncOperation<VersionEntity>> Get() override;

 private:
  std::string _name;
  Utils::OrderedMap<std::string, std::string> _accessPoints;
};

}  // namespace Shared::SharedReport
