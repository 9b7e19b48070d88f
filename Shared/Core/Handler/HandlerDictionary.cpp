#include "Shared/Core/Handler/HandlerDictionary.h"

#include <algorithm>
#include <stdexcept>

namespace Shared::Core::Handler {

HandlerDictionary::HandlerDictionary(Entries entries) {
  for (auto& [key, handler] : entries) Add(std::move(key), handler);
}

HandlerDictionary::HandlerDictionary(std::string id1, IHandler<>* handler1, std::optional<std::string> id2,
                                     IHandler<>* handler2, std::optional<std::string> id3, IHandler<>* handler3) {
  Add(std::move(id1), handler1);
  if (id2) Add(std::move(*id2), handler2);
  if (id3) Add(std::move(*id3), handler3);
}

void HandlerDictionary::Add(std::string key, IHandler<>* handler) {
  if (std::any_of(_entries.begin(), _entries.end(), [&](const auto& e) { return e.first == key; }))
    throw std::invalid_argument("HandlerDictionary: the key \"" + key + "\" is given twice");
  if (handler) _entries.emplace_back(std::move(key), handler);
}

void HandlerDictionary::Handle(std::string t) {
  if (t.empty()) {
    for (const auto& [key, handler] : _entries) handler->Handle();
    return;
  }
  auto it = std::find_if(_entries.begin(), _entries.end(), [&](const auto& e) { return e.first == t; });
  if (it == _entries.end()) throw std::out_of_range("HandlerDictionary->Handle: no handler under the key \"" + t + "\"");
  it->second->Handle();
}

}  // namespace Shared::Core::Handler
