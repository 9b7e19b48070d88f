// The app's report of the start-up: a progress bar on a terminal (plain lines otherwise), then
// the load result and the time each start-up task took.
#pragma once

#include <memory>

#include "Shared/Service/Loading/LoadingService.h"

namespace App {

class StartUpReport {
 public:
  explicit StartUpReport(
      std::shared_ptr<Shared::Core::Async::IAsyncOperation<Shared::Service::Loading::LoadOperation>> load);
  // Called once per frame; draws when the progress changed, and the summary once loading ends.
  void Update(const Shared::Service::Loading::LoadingService& service);
  // Ends the bar's line when the run stops before loading completed, after `framesRun` frames.
  void Finish(int framesRun);
  bool done() const { return _reported; }

 private:
  void Draw(int percent);

  std::shared_ptr<Shared::Core::Async::IAsyncOperation<Shared::Service::Loading::LoadOperation>> _load;
  bool _terminal;
  int _shown = -1;
  bool _reported = false;
};

}  // namespace App
