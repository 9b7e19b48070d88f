// Binds a localised string with up to two text arguments to a text label, and lets code change
// the entry and the arguments at run time (the half-time popup, the seasonal bundle's countdown).
// While enabled, the label follows the string: it is written at once and again whenever the string
// refreshes or the locale changes.
#pragma once

#include <optional>
#include <string>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/LocalizedString.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/UI/Text.h"

namespace Game {

class LocalizationStringFormat : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.LocalizationStringFormat")

 public:
  // Set by the template: the entry, and the label it writes.
  Engine::LocalizedString& localizedString() { return _localizedString; }
  void SetText(Engine::Text* text) { _text = text; }
  Engine::Text* Text() const { return _text.Get(); }

  const std::string& content() const { return _content; }
  const std::string& content_2() const { return _content_2; }

  // Sets the first argument (a later second one is kept) and refreshes the label.
  void StringFormat(std::string text);
  void StringFormat(std::string text1, std::string text2);
  // Points the string at `key` of the game's table collection and refreshes; then, when `text` is
  // given, StringFormat(text). Without it the previous arguments stay.
  void UpdateKeyAndFormat(std::string key, const std::optional<std::string>& text);
  // The same with two arguments, which are always applied.
  void UpdateKeyAndFormat(std::string key, std::string text1, std::string text2);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Unsubscribe();

  Engine::LocalizedString _localizedString;
  Engine::Ref<Engine::Text> _text;
  std::string _content;
  std::string _content_2;
  Engine::EventToken _stringChangedToken = 0;
};

}  // namespace Game
