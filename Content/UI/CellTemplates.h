// The list cells' object templates: a prize cell of the half-time strip (its icon and amount) and
// a skin of the home screen's skin list (the locked, owned and worn faces, each a button with the
// skin's icon). The lists copy them through their scrollers and holders.
#pragma once

namespace Content {

class CellTemplates {
 public:
  static constexpr const char* kSpinItemCellPath = "UI/SpinItemCellView";
  static constexpr const char* kSkinCellPath = "UI/SkinCellView";
  static void Register();
};

}  // namespace Content
