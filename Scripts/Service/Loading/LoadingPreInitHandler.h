// Start-up hook run before the services start: sets the static tracking properties every event
// carries from the first one on (session, level, game mode, area).
#pragma once

#include <string_view>

#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Service/Loading/IPreInitHandler.h"

class LoadingPreInitHandler final : public Shared::Core::Handler::IHandler<>,
                                    public Shared::Service::Loading::IPreInitHandler {
 public:
  static constexpr std::string_view kFullName = "LoadingPreInitHandler";

  void Handle() override;
};
