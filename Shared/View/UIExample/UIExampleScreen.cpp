/*
 * Hands the label to the binding helper once, on Awake, with the sample integer repository as the
 * type to bind; no handle to the binding is kept here.
 */
#include "Shared/View/UIExample/UIExampleScreen.h"

#include "Shared/Core/View/Binding/UIBindExtensions.h"
#include "Shared/Repository/UIExample/UIExampleIntRepository.h"

namespace Shared::View::UIExample {

void UIExampleScreen::Awake() {
  Core::View::Binding::UIBindExtensions::Bind<Repository::UIExample::UIExampleIntRepository>(textLabel.Get(), nullptr,
                                                                                             nullptr);
}

}  // namespace Shared::View::UIExample
