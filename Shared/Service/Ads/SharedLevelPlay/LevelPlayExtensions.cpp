#include "Shared/Service/Ads/SharedLevelPlay/LevelPlayExtensions.h"

#include "Shared/Entity/Ump/UmpEntity.h"
#include "Shared/Utils/SharedLogger.h"

namespace Shared::Service::Ads::SharedLevelPlay {

const std::map<std::string, std::string, std::less<>>& LevelPlayExtensions::UsPrivacyStringDoNotSellMap() {
  using Entity::Ump::UsPrivacyValue;
  static const std::map<std::string, std::string, std::less<>> kMap = {
      {std::string(UsPrivacyValue::Const1YynOn), "true"},
      {std::string(UsPrivacyValue::Const1YnnOff), "false"},
  };
  return kMap;
}

std::string LevelPlayExtensions::ToDoNotSellString(std::string_view usPrivacyString) {
  const auto& map = UsPrivacyStringDoNotSellMap();
  auto it = map.find(usPrivacyString);
  return it == map.end() ? "false" : it->second;
}

void LevelPlayExtensions::setMetaDataWithLog(Sdk::Ads::IronSourceAgent& agent, std::string_view key,
                                             std::string_view value) {
  SHARED_LOG_JSON_TAGGED(Tag, "setMetaData", "key", std::string(key), "value", std::string(value));
  agent.setMetaData(key, value);
}

}  // namespace Shared::Service::Ads::SharedLevelPlay
