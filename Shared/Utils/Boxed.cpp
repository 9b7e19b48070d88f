/*
 * Converts a boxed value to text or JSON by visiting its variant. The text form has a handler for
 * each alternative, while the JSON form singles out null, floats and behaviours and passes the
 * rest through one generic handler. Neither changes the stored value.
 */
#include "Shared/Utils/Boxed.h"

#include "Shared/Utils/NumberText.h"
#include "Shared/Utils/Overloaded.h"

namespace Shared::Utils {

std::optional<std::string> Boxed::ToText() const {
  return std::visit(Overloaded{
                        [](std::monostate) -> std::optional<std::string> { return std::nullopt; },
                        [](bool b) -> std::optional<std::string> { return b ? "True" : "False"; },
                        [](int i) -> std::optional<std::string> { return std::to_string(i); },
                        [](std::int64_t i) -> std::optional<std::string> { return std::to_string(i); },
                        [](float f) -> std::optional<std::string> { return NumberText::Format(f); },
                        [](double d) -> std::optional<std::string> { return NumberText::Format(d); },
                        [](const std::string& s) -> std::optional<std::string> { return s; },
                        [](const Engine::JsonValue& j) -> std::optional<std::string> {
                          // Dumping a JSON string would keep its quotes and escapes, so its bare
                          // content is taken instead.
                          return j.is_string() ? j.get<std::string>() : Engine::Json::Dump(j);
                        },
                        [](const BehaviourRef& b) -> std::optional<std::string> {
                          // The reference may have outlived its behaviour. That case gives the
                          // text "null", whereas a boxed null gives no text at all.
                          const Engine::Behaviour* behaviour = b.Get();
                          if (!behaviour) return "null";
                          return behaviour->name() + " (" + std::string(behaviour->GetTypeFullName()) + ")";
                        },
                    },
                    _value);
}

Engine::JsonValue Boxed::ToJson() const {
  // The typed handlers win over the generic one because overload resolution prefers a non-template
  // on an equal match. A new alternative falls to the generic handler unless it gets its own.
  return std::visit(Overloaded{
                        [](std::monostate) { return Engine::JsonValue(nullptr); },
                        [](float f) { return Engine::JsonValue(Engine::Json::Float(f)); },
                        [](const BehaviourRef& b) {
                          // Resolved once, so the test and the name use the same pointer.
                          const Engine::Behaviour* behaviour = b.Get();
                          return behaviour ? Engine::JsonValue("Behaviour " + behaviour->name())
                                           : Engine::JsonValue(nullptr);
                        },
                        [](const auto& v) { return Engine::JsonValue(v); },
                    },
                    _value);
}

}  // namespace Shared::Utils
