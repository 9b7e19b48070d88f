// Waits for the DevToDev SDK and its remote configuration: complete when both are up, or when the
// SDK is up and the time-out (real time since StartInit) has passed; without StartInit the
// time-out never applies. Nothing completes it from outside: Success and Fail throw
// std::logic_error (not implemented), and it never fails.
//
// Its completion is found by reading IsComplete, as callers poll it each frame: the first read
// that finds it complete runs the completion callback, once, and clears it. That read may come
// through any interface, so the callback is held as mutable state of the query.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "Shared/SharedDevToDev/IDevToDevInitAsyncOperation.h"

namespace Shared::SharedDevToDev {

class DevToDevInitAsyncOperation final : public virtual IDevToDevInitAsyncOperation {
 public:
  static constexpr std::string_view kFullName = "Shared.SharedDevToDev.DevToDevInitAsyncOperation";

  explicit DevToDevInitAsyncOperation(float timeOut) : _timeOut(timeOut) {}

  // Throws std::logic_error "DevToDevAsyncOperation->StartTimer: ERROR: _isTimerEnable" when the
  // timer already runs.
  void StartInit() override;
  void OnSdkInitialized() override { _isSdkInitialized = true; }
  void OnRemoteConfigInitialized() override { _isRemoteConfigInitialized = true; }

  const std::function<void()>& OnCompleteEvent() const override { return _onCompleteEvent; }
  void SetOnCompleteEvent(std::function<void()> callback) override { _onCompleteEvent = std::move(callback); }
  bool IsComplete() const override;
  bool IsSuccess() const override { return IsAllInitSuccess(); }
  const std::optional<std::string>& FailReason() const override { return _failReason; }
  bool IsAllInitSuccess() const override { return _isSdkInitialized && _isRemoteConfigInitialized; }
  bool IsTimeOut() const override;
  bool IsTimeoutAndSdkInitialized() const override { return IsTimeOut() && _isSdkInitialized; }

  DevToDevInitAsyncOperation& Success() override;
  DevToDevInitAsyncOperation& Fail(std::string reason) override;
  DevToDevInitAsyncOperation& Fail(std::string reason, std::initializer_list<Utils::Boxed> p) override;

 private:
  float _timeOut;
  bool _isTimerEnable = false;
  double _timerStart = 0.0;
  bool _isSdkInitialized = false;
  bool _isRemoteConfigInitialized = false;
  mutable bool _isComplete = false;
  mutable std::function<void()> _onCompleteEvent;
  std::optional<std::string> _failReason;
};

}  // namespace Shared::SharedDevToDev
