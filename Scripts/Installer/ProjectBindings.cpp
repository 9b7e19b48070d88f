#include "Scripts/Installer/ProjectBindings.h"

#include "Shared/Service/Loading/LoadingService.h"
#include "Shared/Service/Schedule/SharedScheduleService.h"

namespace Game {

using namespace Shared::Core::IoC;

BindingTable ProjectBindings() {
  BindingTable t;
  // Rows, by rank (services 1-40, repositories 41-108, components 109-166).
  t.Row<Shared::Service::Schedule::SharedScheduleService, Shared::Service::Schedule::ISharedScheduleService,
        Shared::Core::LifeCycle::IFrameUpdate>(14, {ServiceAttribute()});
  t.Row<Shared::Service::Loading::LoadingService, Shared::Service::Loading::ILoadingService,
        Shared::Core::Handler::Routine::Initializable::IInitializable, IIoC, Shared::Utilities::ISharedUtility>(
      19, {ServiceAttribute()});
  return t;
}

}  // namespace Game
