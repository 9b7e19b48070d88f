// A text label bound to a text repository; the plain text is the text itself.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Shared/Core/Repository/IStringRepository.h"
#include "Shared/Core/View/Binding/Binder/TextBinder.h"

namespace Shared::Core::View::Binding::Binder {

// Adapts a text repository to the shared text binder, which calls Subscribe when binding and
// PlainText when it has no formatter.
class StringTextBinder : public TextBinder<StringTextBinder, Repository::IStringRepository, std::string> {
 public:
  static constexpr std::string_view Tag = "StringTextBinder";
  using TextBinder::TextBinder;

  static std::shared_ptr<void> Subscribe(Repository::IStringRepository& repository,
                                         std::function<void(const std::string&)> changed) {
    // Held as an untyped shared pointer, the subscription lives until the base drops it in Unbind
    // or is destroyed. The event's first string is ignored and the second passed on.
    return std::make_shared<Repository::IStringRepository::OnValueUpdated::Subscription>(
        repository.onValueUpdated().Scoped(
            [changed = std::move(changed)](const std::string&, const std::string& now) { changed(now); }));
  }
  static std::string PlainText(const std::string& value) { return value; }
};

}  // namespace Shared::Core::View::Binding::Binder
