/*
 * Keeps a label in step with a localised string through one subscription, held from enable to
 * disable. The format calls only put arguments into the string and refresh it; the label is
 * written by the subscribed callback alone, so a call made while disabled stores its arguments
 * without touching the label.
 */
#include "Scripts/View/UI/LocalizationStringFormat.h"

#include <utility>
#include <vector>

#include "Scripts/Define/Define.h"

namespace Game {

void LocalizationStringFormat::OnEnable() {
  // Drops a token still held, so that two subscriptions never write the same label.
  Unsubscribe();
  _stringChangedToken = _localizedString.SubscribeStringChanged([this](const std::string& value) {
    if (Engine::Text* label = _text.Get()) label->SetText(value);
  });
}

void LocalizationStringFormat::OnDisable() { Unsubscribe(); }

void LocalizationStringFormat::OnDestroy() { Unsubscribe(); }

void LocalizationStringFormat::Unsubscribe() {
  // The token is 0 before the call runs, so a destroy that follows a disable finds nothing to
  // undo.
  if (_stringChangedToken != 0) _localizedString.UnsubscribeStringChanged(std::exchange(_stringChangedToken, 0));
}

void LocalizationStringFormat::StringFormat(std::string text) {
  // Starts from the current arguments so that the others survive: {"a", "b"} with text "c" becomes
  // {"c", "b"}.
  Engine::LocalizedString::Arguments arguments = _localizedString.arguments();
  _content = std::move(text);
  if (arguments.empty()) arguments.resize(1);
  arguments[0] = _content;
  _localizedString.SetArguments(std::move(arguments));
  _localizedString.RefreshString();
}

void LocalizationStringFormat::StringFormat(std::string text1, std::string text2) {
  Engine::LocalizedString::Arguments arguments = _localizedString.arguments();
  _content = std::move(text1);
  _content_2 = std::move(text2);
  if (arguments.size() < 2) arguments.resize(2);
  arguments[0] = _content;
  arguments[1] = _content_2;
  _localizedString.SetArguments(std::move(arguments));
  _localizedString.RefreshString();
}

void LocalizationStringFormat::UpdateKeyAndFormat(std::string key, const std::optional<std::string>& text) {
  _localizedString.SetReference(std::string(Define::TABLE_COLLECTION_NAME), std::move(key));
  // Refreshes with the earlier arguments; StringFormat refreshes again once a new one is in place.
  _localizedString.RefreshString();
  if (text) StringFormat(*text);
}

void LocalizationStringFormat::UpdateKeyAndFormat(std::string key, std::string text1, std::string text2) {
  _localizedString.SetReference(std::string(Define::TABLE_COLLECTION_NAME), std::move(key));
  _localizedString.RefreshString();
  StringFormat(std::move(text1), std::move(text2));
}

}  // namespace Game
