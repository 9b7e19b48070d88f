// The ad mediation SDK's agent as its callers see it: the user segment with its custom values
// and the SDK's metadata pairs. The agent is the stand-in itself (one per runtime, as the SDK
// keeps one) and records every call in order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Runtime.h"
#include "Platform/Sdk/CallLog.h"

namespace Sdk::Ads {

struct IronSourceSegment {
  TextMap customs;
};

class IronSourceAgent final : public Engine::RuntimeModule {
 public:
  explicit IronSourceAgent(Engine::Runtime&) {}

  void setSegment(const IronSourceSegment& segment);
  void setMetaData(std::string_view key, std::string_view value);

  // ---- the stand-in's controls ----
  // "setSegment({\"customs\":{\"deviceRAM\":\"3072\"}})", "setMetaData(\"do_not_sell\", \"false\")".
  const std::vector<std::string>& calls() const { return _calls.calls(); }
  void Reset() { _calls.Clear(); }

 private:
  CallLog _calls;
};

class IronSource {
 public:
  // The current runtime's agent.
  static IronSourceAgent& Agent();
};

}  // namespace Sdk::Ads
