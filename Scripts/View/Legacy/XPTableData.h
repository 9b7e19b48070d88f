// The XP table asset of the earlier design, in interchangeable configurations. No configuration id
// is ever set, so it always answers from its default entry.
#pragma once

#include <string>
#include <string_view>

#include "Scripts/View/Config/ConfigDependentObjectWrapper.h"
#include "Scripts/View/Imported/MinMaxValueBasedOnRequirement.h"
#include "Scripts/View/Legacy/XPConfigEntry.h"

namespace Game {

class XPTableData final : public ConfigDependentObjectWrapper<XPConfigEntry> {
 public:
  static constexpr std::string_view kFullName = "Game.XPTableData";
  static constexpr std::string_view DefaultConfig = "Default";

  int targetIndex = 0;
  int baseValue = 5;
  int levels = 40;
  MinMaxValueBasedOnRequirement increment;

  // 0 without an entry.
  int StartSize() {
    const auto& entry = Get();
    return entry ? entry->startSize : 0;
  }
  // 0 without an entry.
  int GetXPRequired(int level) {
    const auto& entry = Get();
    return entry ? entry->GetXPRequired(level) : 0;
  }
  int GetPointPerSizeTable(int /*size*/) const { return 0; }

 protected:
  std::string GetCurrentConfigID() const override { return {}; }
};

}  // namespace Game
