#include "Scripts/View/UI/AdsBreak/AdsBreakMenu.h"

#include "Scripts/Define/Define.h"
#include "Scripts/View/UI/ScreenReport.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Repository/Ads/AdsBreakConfigRepository.h"
#include "UtilityFramework/Utils/BehaviourExtension.h"

namespace Game {

void AdsBreakMenu::Show(const Params& args) {
  SingtonUIView::Show(args);
  // The game state machine's record of the remote ad-break rule.
  if (auto* repository =
          Shared::Core::IoC::IoCExtensions::TryResolve<Shared::Repository::Ads::AdsBreakConfigRepository>())
    if (auto config = repository->Get()) _timeDisplay = static_cast<float>(config->TimeDisplay);
  // A show while the cover is already up does not count it twice.
  if (_trackDelay.IsRunning()) StopRoutine(_trackDelay);
  // Hiding the cover deactivates it, which drops the pending report.
  _trackDelay = BehaviourExtension::InvokeDelay(
      this, kTrackDelay, [] { ScreenReport::Enter(Define::Tracking::AdsBreakTrackingScreen()); });
}

}  // namespace Game
