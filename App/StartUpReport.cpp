#include "App/StartUpReport.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace App {

StartUpReport::StartUpReport(
    std::shared_ptr<Shared::Core::Async::IAsyncOperation<Shared::Service::Loading::LoadOperation>> load)
    : _load(std::move(load)), _terminal(isatty(STDOUT_FILENO) != 0) {}

void StartUpReport::Draw(int percent) {
  if (percent == _shown) return;
  _shown = percent;
  if (_terminal) {
    constexpr int kWidth = 40;
    int filled = percent * kWidth / 100;
    std::printf("\rloading [%s%s] %3d%%", std::string(static_cast<std::size_t>(filled), '#').c_str(),
                std::string(static_cast<std::size_t>(kWidth - filled), '.').c_str(), percent);
  } else {
    std::printf("loading %d%%\n", percent);
  }
  std::fflush(stdout);
}

void StartUpReport::Update(const Shared::Service::Loading::LoadingService& service) {
  if (_reported) return;
  Draw(_load->Data().LoadingPercent);
  if (!_load->IsComplete()) return;
  _reported = true;
  if (_terminal) std::printf("\n");
  std::printf("%s\n", fmt::format("gulpora: start-up {} in {:.2f} s", _load->IsSuccess() ? "complete" : "failed",
                                  service.totalSeconds())
                          .c_str());
  for (const auto& [name, seconds] : service.taskTimes())
    std::printf("%s\n", fmt::format("  {:<40} {:6.2f} s", name, seconds).c_str());
  std::fflush(stdout);
}

void StartUpReport::Finish(int framesRun) {
  if (_reported) return;
  _reported = true;
  if (_terminal && _shown >= 0) std::printf("\n");
  // The start-up completes in a frame, so without one there is no progress to speak of.
  if (framesRun == 0)
    std::printf("gulpora: no frame ran, so the start-up did not complete\n");
  else
    std::printf("gulpora: start-up incomplete at %d%%\n", _load->Data().LoadingPercent);
  std::fflush(stdout);
}

}  // namespace App
