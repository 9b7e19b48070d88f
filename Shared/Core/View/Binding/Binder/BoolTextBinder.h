// A text label bound to a flag; the plain text is "True" or "False".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Shared/Core/Repository/IBoolRepository.h"
#include "Shared/Core/View/Binding/Binder/TextBinder.h"

namespace Shared::Core::View::Binding::Binder {

// Supplies the flag-specific parts of a text binding, how to subscribe and how to format, and
// passes itself to TextBinder as the template argument through which the base can reach them.
class BoolTextBinder : public TextBinder<BoolTextBinder, Repository::IBoolRepository, bool> {
 public:
  static constexpr std::string_view Tag = "BoolTextBinder";
  using TextBinder::TextBinder;

  static std::shared_ptr<void> Subscribe(Repository::IBoolRepository& repository,
                                         std::function<void(const bool&)> changed) {
    // The shared_ptr<void> hides the subscription's type yet still destroys it correctly, so the
    // subscription object lives until the last holder lets go.
    return std::make_shared<Repository::IBoolRepository::OnValueChanged::Subscription>(
        repository.onValueChanged().Scoped([changed = std::move(changed)](bool now) { changed(now); }));
  }
  static std::string PlainText(const bool& value) { return value ? "True" : "False"; }
};

}  // namespace Shared::Core::View::Binding::Binder
