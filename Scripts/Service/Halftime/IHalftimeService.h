// Which layout the half-time popup uses, from the remote HalftimeConfig.
#pragma once

#include <string_view>

namespace Service::Halftime {

class IHalftimeService {
 public:
  static constexpr std::string_view kFullName = "Service.Halftime.IHalftimeService";

  virtual ~IHalftimeService() = default;
  // True when the record is present and unlocked.
  virtual bool IsUsingConfigLayout() = 0;
  // 1 unless the configured layout is in use; then the record's option as it is.
  virtual int GetOption() = 0;
};

}  // namespace Service::Halftime
