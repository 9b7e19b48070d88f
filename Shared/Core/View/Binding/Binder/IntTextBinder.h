// A text label bound to an integer repository; the plain text is the decimal number.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Shared/Core/Repository/IIntRepository.h"
#include "Shared/Core/View/Binding/Binder/TextBinder.h"

namespace Shared::Core::View::Binding::Binder {

// Supplies the two integer-specific pieces the shared text binder calls on its Self type: how to
// listen to the repository and how to write a value without a formatter.
class IntTextBinder : public TextBinder<IntTextBinder, Repository::IIntRepository, int> {
 public:
  static constexpr std::string_view Tag = "IntTextBinder";
  using TextBinder::TextBinder;

  static std::shared_ptr<void> Subscribe(Repository::IIntRepository& repository,
                                         std::function<void(const int&)> changed) {
    // The returned pointer hides the subscription's type yet still destroys it properly. Of the
    // event's two integers, the second is forwarded.
    return std::make_shared<Repository::IIntRepository::OnIntValueUpdated::Subscription>(
        repository.onIntValueUpdated().Scoped([changed = std::move(changed)](int, int now) { changed(now); }));
  }
  static std::string PlainText(const int& value) { return std::to_string(value); }
};

}  // namespace Shared::Core::View::Binding::Binder
