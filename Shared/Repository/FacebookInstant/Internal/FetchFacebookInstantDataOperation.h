// The operation of a Facebook Instant Games data fetch, carrying the fetched JSON text. Completing
// it raises no callback: holders poll IsComplete. The completions it does not support throw
// std::logic_error (not implemented).
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "Shared/Core/Async/IAsyncOperation.h"

namespace Shared::Repository::FacebookInstant::Internal {

class IFetchFacebookInstantDataOperation : public virtual Core::Async::IAsyncOperation<> {
 public:
  // None until a successful fetch.
  virtual const std::optional<std::string>& JsonData() const = 0;
  virtual IFetchFacebookInstantDataOperation& Success(std::string jsonData) = 0;
  using Core::Async::IAsyncOperation<>::Success;
};

class FetchFacebookInstantDataOperation final : public virtual IFetchFacebookInstantDataOperation {
 public:
  static constexpr std::string_view kFullName =
      "Shared.Repository.FacebookInstant.Internal.FetchFacebookInstantDataOperation";

  const std::function<void()>& OnCompleteEvent() const override { return _onCompleteEvent; }
  void SetOnCompleteEvent(std::function<void()> callback) override { _onCompleteEvent = std::move(callback); }
  bool IsComplete() const override { return _isComplete; }
  bool IsSuccess() const override { return _isSuccess; }
  const std::optional<std::string>& FailReason() const override { return _failReason; }
  const std::optional<std::string>& JsonData() const override { return _jsonData; }

  FetchFacebookInstantDataOperation& Success(std::string jsonData) override;
  FetchFacebookInstantDataOperation& Success() override;
  FetchFacebookInstantDataOperation& Fail(std::string reason) override;
  FetchFacebookInstantDataOperation& Fail(std::string reason, std::initializer_list<Utils::Boxed> p) override;

 private:
  std::function<void()> _onCompleteEvent;
  bool _isComplete = false;
  bool _isSuccess = false;
  std::optional<std::string> _failReason;
  std::optional<std::string> _jsonData;
};

}  // namespace Shared::Repository::FacebookInstant::Internal
