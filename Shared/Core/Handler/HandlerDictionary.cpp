/*
 * Both constructors fill the entries through Add, and Handle then runs the one under a key, or all
 * of them for an empty key. Handlers are kept as plain pointers and must be alive when Handle is
 * called.
 */
#include "Shared/Core/Handler/HandlerDictionary.h"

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
  // Checked before the null test, so a null handler under a taken key still throws, while a null
  // one under a new key leaves that key free.
  if (_entries.Contains(key)) throw std::invalid_argument("HandlerDictionary: the key \"" + key + "\" is given twice");
  if (handler) _entries.TryAdd(std::move(key), handler);
}

void HandlerDictionary::Handle(std::string t) {
  if (t.empty()) {
    for (const auto& [key, handler] : _entries) handler->Handle();
    return;
  }
  IHandler<>* const* handler = _entries.Find(t);
  if (!handler) throw std::out_of_range("HandlerDictionary->Handle: no handler under the key \"" + t + "\"");
  (*handler)->Handle();
}

}  // namespace Shared::Core::Handler
