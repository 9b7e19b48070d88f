// The app's report of the start-up: a progress bar on a terminal (plain lines otherwise), then
// the load result and, for each start-up task, its time and its outcome.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "Shared/Service/Loading/LoadingService.h"

namespace App {

class StartUpReport {
 public:
  // Writes to `out`; none writes nothing.
  StartUpReport(std::shared_ptr<Shared::Core::Async::IAsyncOperation<Shared::Service::Loading::LoadOperation>> load,
                std::FILE* out = stdout);
  // Called once per frame; draws when the progress changed, and the summary once loading ends.
  void Update(const Shared::Service::Loading::LoadingService& service);
  // Ends the bar's line when the run stops before loading completed, after `framesRun` frames.
  void Finish(int framesRun);
  bool done() const { return _reported; }

  // What became of a task by now: "success", "failed: " and the reason, "pending" for a task the
  // start-up does not wait for, "timed out" for one it stopped waiting for.
  static std::string Outcome(const Shared::Service::Loading::LoadingService::Task& task);

 private:
  void Draw(int percent);
  void Print(const std::string& line);

  std::shared_ptr<Shared::Core::Async::IAsyncOperation<Shared::Service::Loading::LoadOperation>> _load;
  std::FILE* _out;
  bool _terminal;
  int _shown = -1;
  bool _reported = false;
};

}  // namespace App
