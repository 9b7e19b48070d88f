/*
 * Injection looks up the concrete sample repository and keeps it only through its IIntRepository
 * interface.
 */
#include "Shared/View/UIExample/UISystemDebugger.h"

#include "Shared/Repository/UIExample/UIExampleIntRepository.h"

namespace Shared::View::UIExample {

void UISystemDebugger::Inject(Core::IoC::Resolver& resolver) {
  _intRepository = resolver.Resolve<Repository::UIExample::UIExampleIntRepository>();
}

}  // namespace Shared::View::UIExample
