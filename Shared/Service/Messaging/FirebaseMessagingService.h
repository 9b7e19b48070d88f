// Push messaging: once Firebase is on, listens for the push token (and, with an empty handler,
// for messages) and asks for the token; each token goes to the token receivers
// (IMessagingTokenReceivedHandler). Tokens keep coming through the SDK's event for the life of the
// app, whenever the SDK renews one. The start-up operation succeeds at once: nothing waits for
// Firebase here.
//
// The SDK raises its token event on its own threads; the token is handed over to the main thread
// before it reaches the receivers.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Sdk/Firebase/Messaging.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"
#include "Shared/Core/Handler/SequenceHandlerChain.h"
#include "Shared/Service/Messaging/IMessagingService.h"

namespace Shared::Service::Messaging {

class FirebaseMessagingService final : public IMessagingService,
                                       public Core::Handler::Routine::Initializable::IInitializable {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Messaging.FirebaseMessagingService";

  FirebaseMessagingService();
  ~FirebaseMessagingService() override;
  FirebaseMessagingService(const FirebaseMessagingService&) = delete;
  FirebaseMessagingService& operator=(const FirebaseMessagingService&) = delete;

  bool IsInitialized() const override { return _isInitialized; }
  // The first call starts the routine; every call returns the same, already successful operation.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Initialize() override;

 private:
  using TokenChain = Core::Handler::SequenceHandlerChain<const std::string&>;

  Engine::Routine CRInitialize();
  void Subscribe();
  void OnTokenReceived(const std::string& token);
  // Built on first use from the container's receivers.
  TokenChain& TokenReceivedHandlerChain();

  bool _isInitialized = false;
  std::shared_ptr<Core::Async::SharedAsyncOperation<>> _initOperation;
  std::optional<TokenChain> _tokenReceivedHandlerChain;
  Engine::RoutineHandle _routine;
  Engine::Event<const Sdk::Firebase::TokenReceivedEventArgs&>::Subscription _onTokenReceived;
  Engine::Event<const Sdk::Firebase::MessageReceivedEventArgs&>::Subscription _onMessageReceived;
  std::shared_ptr<FirebaseMessagingService*> _self;
};

}  // namespace Shared::Service::Messaging
