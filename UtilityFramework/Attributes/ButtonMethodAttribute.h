// Inspector annotation of a method: offer it as a button before or after the inspector's fields.
// Only holds its value here.
#pragma once

#include "Platform/Engine/TypeName.h"

struct ButtonMethodAttribute {
  enum class EDrawOrder { BeforeInspector = 0, AfterInspector = 1 };

  EDrawOrder drawOrder = EDrawOrder::AfterInspector;

  explicit ButtonMethodAttribute(EDrawOrder drawOrder_ = EDrawOrder::AfterInspector) : drawOrder(drawOrder_) {}
};

ENGINE_ENUM_NAMES(ButtonMethodAttribute::EDrawOrder, BeforeInspector, AfterInspector)
