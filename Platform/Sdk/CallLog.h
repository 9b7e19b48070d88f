// The SDK calls a stand-in received, in order, each as one text: the call's name and its
// arguments written as compact JSON ("setCustomerUserId(\"id\")", "setIsDebug(false)"), so
// that tests compare whole calls and a failure prints them readably. Each call also carries a
// number that grows across every log of the process, so that a test can merge the logs of
// several stand-ins into the one order the calls were made in. Also the ordered text maps that
// several SDK calls carry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/Json.h"

namespace Sdk {

class CallLog {
 public:
  template <class... Args>
  void Record(std::string_view call, const Args&... arguments) {
    std::string text(call);
    text += '(';
    bool first = true;
    ((text += (first ? "" : ", ") + Engine::Json::Dump(Engine::JsonValue(arguments)), first = false), ...);
    text += ')';
    _calls.push_back(std::move(text));
    _order.push_back(NextOrder());
  }
  const std::vector<std::string>& calls() const { return _calls; }
  // The process-wide number of each call, in step with calls().
  const std::vector<std::uint64_t>& order() const { return _order; }
  void Clear() {
    _calls.clear();
    _order.clear();
  }

 private:
  static std::uint64_t NextOrder();

  std::vector<std::string> _calls;
  std::vector<std::uint64_t> _order;
};

// Ordered text maps, as the SDKs' dictionaries of text arrive: in the caller's order.
using TextMap = std::vector<std::pair<std::string, std::string>>;
// The same with values that may be missing (written as null).
using OptionalTextMap = std::vector<std::pair<std::string, std::optional<std::string>>>;

// A map as a JSON object, in its order (a repeated key keeps its first place and its last value).
Engine::JsonValue ToJson(const TextMap& map);
Engine::JsonValue ToJson(const OptionalTextMap& map);

}  // namespace Sdk
