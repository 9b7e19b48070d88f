// The four layers a view is shown on; later layers draw above earlier ones. The value is also the
// index of the layer's container under the manager's "UI" root.
#pragma once

#include "Platform/Engine/TypeName.h"

enum class EUILayer { Background = 0, Menu = 1, Popup = 2, AlwaysOnTop = 3 };

ENGINE_ENUM_NAMES(EUILayer, Background, Menu, Popup, AlwaysOnTop)
