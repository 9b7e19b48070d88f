/*
 * Builds two cell prototypes without a parent and registers a builder for each. The cell component
 * sits on the root and gets pointers to the parts made under it, so the icons, text and buttons
 * are reached through that component. The three faces of a skin cell cover each other, and none is
 * switched off here.
 */
#include "Content/UI/CellTemplates.h"

#include <string>

#include "Content/UI/UIBuilder.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Scripts/View/Skin/SkinCellView.h"
#include "Scripts/View/UI/HalfTime/SpinItemCellView.h"
#include "UtilityFramework/Extensions/UIRectExtension.h"
#include "UtilityFramework/UI/Buttons/BaseButton.h"

namespace Content {

namespace {

using Engine::RectTransform;
using Engine::Vector2;

constexpr Vector2 kSkinCellSize{300, 300};
constexpr Vector2 kSkinIconSize{220, 220};

// The offset is fixed at zero; a mark that belongs elsewhere, such as the tick, is moved after it
// is made.
Engine::Image* Icon(std::string name, Engine::Transform& parent, Vector2 size) {
  return UIBuilder::Decoration(std::move(name), parent, {0, 0}, size);
}

Engine::SceneObject* BuildSpinItemCell() {
  RectTransform* root = UIBuilder::Rect("SpinItemCellView", nullptr, {0, 0}, {216, 300});
  auto* cell = root->sceneObject().AddComponent<Game::SpinItemCellView>();
  cell->iconImage = Icon("Icon", *root, {128, 128});
  cell->amountText = UIBuilder::Label("Amount", *root, "", {0, -110}, {200, 70}, 48);
  return &root->sceneObject();
}

// A face of the skin cell: a button over the whole cell with the skin's icon on it.
BaseButton* SkinFace(RectTransform& root, std::string name, std::string iconName, Engine::Image*& icon) {
  // The size is only a start: the stretch that follows fits the face to the cell's root.
  RectTransform* rt = UIBuilder::Rect(std::move(name), &root, {0, 0}, kSkinCellSize);
  UIRectExtension::StretchFullParent(*rt);
  rt->sceneObject().AddComponent<Engine::Image>();
  // Handed back through the reference parameter, since the return value is the button.
  icon = Icon(std::move(iconName), *rt, kSkinIconSize);
  auto* button = rt->sceneObject().AddComponent<BaseButton>();
  button->clickScaleEffect = true;
  return button;
}

Engine::SceneObject* BuildSkinCell() {
  RectTransform* root = UIBuilder::Rect("SkinCellView", nullptr, {0, 0}, kSkinCellSize);
  auto* cell = root->sceneObject().AddComponent<Game::SkinCellView>();
  // Each SkinFace call overwrites icon, so it has to be stored in its own field before the next
  // call. The dimming must come before then too, or it would hit another face.
  Engine::Image* icon = nullptr;
  cell->lockButton = SkinFace(*root, "LockButton", "IconLock", icon);
  cell->iconLockImage = icon;
  // The locked face dims its icon and carries a padlock.
  icon->SetColor({0.3f, 0.3f, 0.3f, 1.0f});
  Icon("Padlock", cell->lockButton->transform(), {96, 96});
  cell->unlockButton = SkinFace(*root, "UnlockButton", "IconUnlock", icon);
  cell->iconUnlockImage = icon;
  cell->selectButton = SkinFace(*root, "SelectButton", "IconSelect", icon);
  cell->iconSelectImage = icon;
  // The worn face has a frame and a tick instead of a click.
  Icon("Tick", cell->selectButton->transform(), {96, 96})->rectTransform().SetAnchoredPosition({100, -100});
  return &root->sceneObject();
}

}  // namespace

void CellTemplates::Register() {
  Engine::Templates::Register(kSpinItemCellPath, BuildSpinItemCell);
  Engine::Templates::Register(kSkinCellPath, BuildSkinCell);
}

}  // namespace Content
