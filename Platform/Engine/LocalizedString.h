// A reference to one localised entry (table collection and key) with its argument list, as a
// behaviour holds it: it gives the entry's text for the selected locale with "{0}", "{1}", ...
// filled from the arguments, and tells its listeners the text whenever it may have changed: at
// once when a listener subscribes, on RefreshString and when the selected locale changes. Copies
// take the reference and the arguments, never the listeners.
#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Event.h"

namespace Engine {

class LocalizedString {
 public:
  using Arguments = std::vector<std::string>;

  LocalizedString() = default;
  LocalizedString(std::string table, std::string entry) : _table(std::move(table)), _entry(std::move(entry)) {}
  LocalizedString(const LocalizedString& other)
      : _table(other._table), _entry(other._entry), _arguments(other._arguments) {}
  LocalizedString& operator=(const LocalizedString& other);

  const std::string& TableReference() const { return _table; }
  const std::string& TableEntryReference() const { return _entry; }
  void SetReference(std::string table, std::string entry);
  // No entry is set.
  bool IsEmpty() const { return _entry.empty(); }

  const Arguments& arguments() const { return _arguments; }
  // Replaces the whole list; listeners hear of it at the next RefreshString.
  void SetArguments(Arguments arguments) { _arguments = std::move(arguments); }

  // The entry's text with its arguments; the empty text when no entry is set.
  std::string GetLocalizedString() const;

  // Subscribes and, when an entry is set, calls the handler with the current text at once.
  EventToken SubscribeStringChanged(Event<const std::string&>::Handler handler);
  bool UnsubscribeStringChanged(EventToken token);
  std::size_t StringChangedCount() const { return _stringChanged.Count(); }
  // Tells every listener the current text (nothing when no entry is set).
  void RefreshString();

 private:
  void FollowLocale();

  std::string _table;
  std::string _entry;
  Arguments _arguments;
  Event<const std::string&> _stringChanged;
  Event<const std::string&>::Subscription _localeChanged;
};

}  // namespace Engine
