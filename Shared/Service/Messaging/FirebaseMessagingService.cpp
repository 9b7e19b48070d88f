/*
 * Runs push messaging from start-up to token delivery. Initialize finishes its operation at once
 * and starts CRInitialize, which polls the Firebase flag each frame, subscribes to the SDK events
 * and then requests a token. A token event is posted to the main thread, where OnTokenReceived
 * sends it through the receiver chain.
 */
#include "Shared/Service/Messaging/FirebaseMessagingService.h"

#include <exception>

#include "Platform/Engine/MainThread.h"
#include "Shared/Service/Firebase/FirebaseFlag.h"
#include "Shared/Service/Messaging/Handler/IMessagingTokenReceivedHandler.h"
#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"

namespace Shared::Service::Messaging {

using Schedule::SharedRoutineServiceExtensions;

// Holds this behind a shared pointer that the token callback keeps only weakly: once the service
// is destroyed the lock fails, and a token still queued for the main thread is dropped.
FirebaseMessagingService::FirebaseMessagingService() : _self(std::make_shared<FirebaseMessagingService*>(this)) {}

FirebaseMessagingService::~FirebaseMessagingService() {
  // The routine works on this object's members, so it must not outlive the service.
  if (_routine.IsRunning()) SharedRoutineServiceExtensions::StopSharedRoutine(_routine);
}

std::shared_ptr<Core::Async::IAsyncOperation<>> FirebaseMessagingService::Initialize() {
  if (_initOperation) return _initOperation;
  _isInitialized = true;
  _initOperation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  _initOperation->Success();
  _routine = SharedRoutineServiceExtensions::StartSharedRoutine(CRInitialize());
  return _initOperation;
}

Engine::Routine FirebaseMessagingService::CRInitialize() {
  while (!Firebase::FirebaseFlag::IsEnabled()) co_await Engine::NextFrame{};
  // Subscribing comes before the request, so a token raised because of it already finds its
  // listener.
  Subscribe();
  co_await Engine::NextFrame{};
  std::shared_ptr<Sdk::Firebase::Task<std::string>> task;
  try {
    task = Sdk::Firebase::FirebaseMessaging::GetTokenAsync();
  } catch (const std::exception&) {
    // The token still reaches the receivers through the event whenever the SDK has one.
    co_return;
  }
  // The task is only waited for and its result is not read; receivers get tokens through the event
  // alone.
  if (!task) co_return;
  while (!task->IsCompleted()) co_await Engine::NextFrame{};
}

void FirebaseMessagingService::Subscribe() {
  try {
    _onTokenReceived = Sdk::Firebase::FirebaseMessaging::TokenReceived().Scoped(
        [self = std::weak_ptr(_self)](const Sdk::Firebase::TokenReceivedEventArgs& e) {
          Engine::MainThread::RunOrPost([self, token = e.Token] {
            if (auto alive = self.lock()) (*alive)->OnTokenReceived(token);
          });
        });
    _onMessageReceived = Sdk::Firebase::FirebaseMessaging::MessageReceived().Scoped(
        [](const Sdk::Firebase::MessageReceivedEventArgs&) {});
  } catch (const std::exception&) {
    // Without the events there is nothing to receive; the app goes on without push messages.
  }
}

void FirebaseMessagingService::OnTokenReceived(const std::string& token) { TokenReceivedHandlerChain().Handle(token); }

FirebaseMessagingService::TokenChain& FirebaseMessagingService::TokenReceivedHandlerChain() {
  if (!_tokenReceivedHandlerChain)
    _tokenReceivedHandlerChain.emplace(TokenChain::CreateChainFromType<Handler::IMessagingTokenReceivedHandler>());
  return *_tokenReceivedHandlerChain;
}

}  // namespace Shared::Service::Messaging
