#include "Platform/Sdk/Ads/IronSource.h"

namespace Sdk::Ads {

IronSourceAgent& IronSource::Agent() { return Engine::Runtime::Current().Module<IronSourceAgent>(); }

void IronSourceAgent::setSegment(const IronSourceSegment& segment) {
  Engine::JsonValue j = Engine::JsonValue::object();
  j["customs"] = ToJson(segment.customs);
  _calls.Record("setSegment", j);
}

void IronSourceAgent::setMetaData(std::string_view key, std::string_view value) {
  _calls.Record("setMetaData", key, value);
}

}  // namespace Sdk::Ads
