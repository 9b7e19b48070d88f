/*
 * Turns a table and entry reference into text and pushes that text to listeners. The first
 * subscription also hooks the locale event, whose handler runs RefreshString; the hook is dropped
 * when the last listener unsubscribes.
 */
#include "Platform/Engine/LocalizedString.h"

#include "Platform/Engine/Localization.h"

namespace Engine {

LocalizedString& LocalizedString::operator=(const LocalizedString& other) {
  if (this != &other) {
    _table = other._table;
    _entry = other._entry;
    _arguments = other._arguments;
  }
  return *this;
}

void LocalizedString::SetReference(std::string table, std::string entry) {
  _table = std::move(table);
  _entry = std::move(entry);
}

std::string LocalizedString::GetLocalizedString() const {
  if (IsEmpty()) return {};
  return Localization::Format(Localization::GetLocalizedString(_table, _entry), _arguments);
}

EventToken LocalizedString::SubscribeStringChanged(Event<const std::string&>::Handler handler) {
  // The next line moves the handler into the event, so a copy is kept for the immediate call.
  Event<const std::string&>::Handler first = handler;
  EventToken token = _stringChanged.Subscribe(std::move(handler));
  FollowLocale();
  if (!IsEmpty()) first(GetLocalizedString());
  return token;
}

bool LocalizedString::UnsubscribeStringChanged(EventToken token) {
  bool removed = _stringChanged.Unsubscribe(token);
  // Nobody listens: a locale change needs no work.
  if (_stringChanged.Empty()) _localeChanged.Reset();
  return removed;
}

void LocalizedString::RefreshString() {
  if (IsEmpty() || _stringChanged.Empty()) return;
  _stringChanged.Invoke(GetLocalizedString());
}

void LocalizedString::FollowLocale() {
  // One locale subscription serves all listeners; a second would tell them each change twice.
  if (_localeChanged.Active()) return;
  _localeChanged = Localization::localeChanged().Scoped([this](const std::string&) { RefreshString(); });
}

}  // namespace Engine
