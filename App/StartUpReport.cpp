/*
 * Writes the progress of the load and then one closing message to a stream. Update runs after each
 * frame and draws the percentage until the load completes, when it adds the summary; Finish covers
 * a run that stopped earlier. `_reported` is shared by both, so only one of them writes the
 * closing message, and only once.
 */
#include "App/StartUpReport.h"

#include <fmt/format.h>
#include <unistd.h>

#include <string>

namespace App {

using Shared::Service::Loading::LoadingService;

StartUpReport::StartUpReport(
    std::shared_ptr<Shared::Core::Async::IAsyncOperation<Shared::Service::Loading::LoadOperation>> load, std::FILE* out)
    : _load(std::move(load)), _out(out), _terminal(out && isatty(fileno(out)) != 0) {}

void StartUpReport::Print(const std::string& line) {
  if (!_out) return;
  // The bar ends without a newline, so a buffered stream could hold it back without the flush.
  std::fputs(line.c_str(), _out);
  std::fflush(_out);
}

void StartUpReport::Draw(int percent) {
  if (percent == _shown) return;
  _shown = percent;
  if (_terminal) {
    constexpr int kWidth = 40;
    // Rounds down: 37 percent gives 37 * 40 / 100 = 14 marks and 26 dots. `percent` must be from 0
    // to 100, since both counts are cast to an unsigned size.
    int filled = percent * kWidth / 100;
    Print(fmt::format("\rloading [{}{}] {:3d}%", std::string(static_cast<std::size_t>(filled), '#'),
                      std::string(static_cast<std::size_t>(kWidth - filled), '.'), percent));
  } else {
    Print(fmt::format("loading {}%\n", percent));
  }
}

std::string StartUpReport::Outcome(const LoadingService::Task& task) {
  if (!task.handler || !task.handler->started()) return "not started";
  const auto& operation = task.handler->operation();
  // The service raised or gave nothing back; the log holds why.
  if (!operation) return "failed: no operation";
  // Completion is tested before success, so an unfinished operation is never reported as failed.
  if (!operation->IsComplete()) return task.type == LoadingService::TaskType::TimeOut ? "timed out" : "pending";
  if (operation->IsSuccess()) return "success";
  return "failed: " + operation->FailReason().value_or("");
}

void StartUpReport::Update(const LoadingService& service) {
  if (_reported) return;
  Draw(_load->Data().LoadingPercent);
  if (!_load->IsComplete()) return;
  _reported = true;
  std::string summary = _terminal ? "\n" : "";
  summary += fmt::format("gulpora: start-up {} in {:.2f} s\n", _load->IsSuccess() ? "complete" : "failed",
                         service.totalSeconds());
  for (const LoadingService::Task& task : service.tasks()) {
    // A task with no recorded time is listed with 0.00 s.
    const float* seconds = service.taskTimes().Find(task.name);
    summary += fmt::format("  {:<40} {:6.2f} s  {}\n", task.name, seconds ? *seconds : 0.0f, Outcome(task));
  }
  Print(summary);
}

void StartUpReport::Finish(int framesRun) {
  if (_reported) return;
  _reported = true;
  // Moves off the bar's line, but only if a bar was drawn; `_shown` is still -1 when Update never
  // ran.
  std::string line = _terminal && _shown >= 0 ? "\n" : "";
  // The start-up completes in a frame, so without one there is no progress to speak of.
  if (framesRun == 0)
    line += "gulpora: no frame ran, so the start-up did not complete\n";
  else
    line += fmt::format("gulpora: start-up incomplete at {}%\n", _load->Data().LoadingPercent);
  Print(line);
}

}  // namespace App
