// Handlers by text key, in insertion order: a key runs its handler, the empty key runs them all.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Utils/OrderedMap.h"

namespace Shared::Core::Handler {

class HandlerDictionary : public IHandler<std::string> {
 public:
  using Entries = std::vector<std::pair<std::string, IHandler<>*>>;

  // A key given twice throws std::invalid_argument; null handlers are left out.
  explicit HandlerDictionary(Entries entries);
  HandlerDictionary(std::string id1, IHandler<>* handler1, std::optional<std::string> id2 = std::nullopt,
                    IHandler<>* handler2 = nullptr, std::optional<std::string> id3 = std::nullopt,
                    IHandler<>* handler3 = nullptr);

  // A key that is not present throws std::out_of_range.
  void Handle(std::string t) override;

  const Utils::OrderedMap<std::string, IHandler<>*>& entries() const { return _entries; }

  // Every object bound to T that has a key and is an IHandler<>, by its key.
  template <class T>
  static HandlerDictionary CreateDictionaryFromType();

 private:
  void Add(std::string key, IHandler<>* handler);

  Utils::OrderedMap<std::string, IHandler<>*> _entries;
};

template <class T>
HandlerDictionary HandlerDictionary::CreateDictionaryFromType() {
  Entries entries;
  if (auto bound = IoC::IoCExtensions::ResolveAll<T>())
    for (T* obj : *bound) {
      auto* key = dynamic_cast<IHandlerKey*>(obj);
      auto* handler = dynamic_cast<IHandler<>*>(obj);
      if (key && handler) entries.emplace_back(key->Key(), handler);
    }
  return HandlerDictionary(std::move(entries));
}

}  // namespace Shared::Core::Handler
