/*
 * Builds the age-gate dialog and its year cell in code, as trees of UI objects, and registers the
 * two builders under the template paths of their types. Small helpers make the boxes, fills,
 * labels and buttons; the builders combine them, store references to the parts in the component's
 * public fields, and return the root object. Those fields are what the dialog and the cell work
 * with at run time, so a part that is added or replaced must also be linked there.
 */
#include "Shared/View/ParentControl/ParentControlTemplates.h"

#include <string>
#include <tuple>
#include <utility>

#include "Platform/Engine/Templates.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectMask2D.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Shared/Utilities/TypeUtils.h"
#include "Shared/View/ParentControl/ParentControlDialog.h"
#include "Shared/View/ParentControl/YearItem.h"

namespace Shared::View::ParentControl {

namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::Vector2;

// A rectangle of `size` whose centre sits `offset` from its parent's centre.
RectTransform* Box(Engine::Transform& parent, std::string name, Vector2 offset, Vector2 size) {
  // No anchors are set here, so the offset counts from the parent's centre only while Create
  // leaves them centred.
  RectTransform* rt = RectTransform::Create(std::move(name), &parent);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(offset);
  return rt;
}

// Anchors on opposite corners with a zero size delta make the rectangle follow its parent's size.
// A null parent gives the root of a tree.
RectTransform* Stretched(std::string name, Engine::Transform* parent) {
  RectTransform* rt = RectTransform::Create(std::move(name), parent);
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetSizeDelta({0, 0});
  return rt;
}

Engine::Image* Fill(RectTransform& rt, Color color, bool raycastTarget = true) {
  auto* image = rt.sceneObject().AddComponent<Engine::Image>();
  image->SetColor(color);
  image->SetRaycastTarget(raycastTarget);
  return image;
}

Engine::Text* Label(Engine::Transform& parent, std::string text, Vector2 offset, Vector2 size, int fontSize) {
  RectTransform* rt = Box(parent, "Label", offset, size);
  auto* label = rt->sceneObject().AddComponent<Engine::Text>();
  label->SetText(std::move(text));
  label->SetFontSize(fontSize);
  label->SetColor(Color::black());
  // Text takes no touches, so a tap on a caption reaches the button or toggle behind it.
  label->SetRaycastTarget(false);
  return label;
}

Engine::Button* MakeButton(Engine::Transform& parent, std::string name, std::string text, Vector2 offset) {
  RectTransform* rt = Box(parent, std::move(name), offset, {420, 140});
  Fill(*rt, {0.28f, 0.5f, 0.9f, 1.0f});
  Engine::Text* label = Label(*rt, std::move(text), {0, 0}, {420, 140}, 56);
  // Label colours its text black, which is replaced here to stand out on the blue fill.
  label->SetColor(Color::white());
  return rt->sceneObject().AddComponent<Engine::Button>();
}

Engine::SceneObject* BuildYearItem() {
  RectTransform* root = RectTransform::Create("YearItem");
  // The height has to match what the dialog's GetCellViewSize reports, hence the shared constant.
  root->SetSizeDelta({600, ParentControlDialog::kYearCellSize});
  // Invisible, but still a touch target, which gives the button on this object an area to be
  // tapped.
  Fill(*root, Color::clear());
  auto* button = root->sceneObject().AddComponent<Engine::Button>();
  // Created before the text so that it is drawn behind it, and hidden until the cell shows the
  // selected year.
  RectTransform* background = Stretched("Background", root);
  Fill(*background, {0.28f, 0.5f, 0.9f, 1.0f}, false);
  background->sceneObject().SetActive(false);
  RectTransform* text = Stretched("YearText", root);
  auto* yearText = text->sceneObject().AddComponent<Engine::Text>();
  yearText->SetFontSize(64);
  yearText->SetRaycastTarget(false);

  auto* item = root->sceneObject().AddComponent<YearItem>();
  item->background = &background->sceneObject();
  item->yearText = yearText;
  item->button = button;
  return &root->sceneObject();
}

// Year list, gender toggles (in the order of the Gender values) and OK.
void BuildUserInfoGroup(ParentControlDialog& dialog, Engine::Transform& content) {
  ParentControlDialog::UserInfoGroup& g = dialog.userInfoGroup;
  RectTransform* root = Stretched("UserInfoGroup", &content);
  g.rootObject = &root->sceneObject();
  Label(*root, "Year of birth", {0, 640}, {800, 100}, 56);

  // Room for exactly three cells: 3 * 200 = 600 high. A tapped year scrolled to the middle thus
  // has one neighbour above and one below.
  RectTransform* list = Box(*root, "YearScroller", {0, 250}, {600, 3 * ParentControlDialog::kYearCellSize});
  Fill(*list, {0.95f, 0.95f, 0.95f, 1.0f});
  // Clips the cells that reach beyond the list's rectangle.
  list->sceneObject().AddComponent<Engine::RectMask2D>();
  auto* scrollRect = list->sceneObject().AddComponent<Engine::ScrollRect>();
  scrollRect->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
  scrollRect->SetContent(RectTransform::Create("YearContent", list));
  auto* scroller = list->sceneObject().AddComponent<Engine::Scroller>();
  scroller->SetScrollDirection(Engine::Scroller::ScrollDirection::Vertical);
  g.yearScrollRect = scrollRect;
  g.yearScroller = scroller;

  // Drawn over the list; it takes touches only while set as a touch target.
  RectTransform* mask = Box(*root, "YearScrollMask", {0, 250}, {600, 3 * ParentControlDialog::kYearCellSize});
  // Shares the list's offset and size; if only one of the two were changed, part of the list could
  // be tapped while a year scrolls into place.
  g.yearScrollMask = Fill(*mask, Color::clear(), false);

  Label(*root, "Gender", {0, -120}, {800, 100}, 56);
  RectTransform* genders = Box(*root, "GenderGroup", {0, -260}, {840, 140});
  auto* group = genders->sceneObject().AddComponent<Engine::ToggleGroup>();
  // A new page has no gender selected; the dialog sets this again when it is activated.
  group->SetAllowSwitchOff(true);
  g.genderGroup = group;
  const char* names[] = {"Male", "Female", "Other"};
  for (int i = 0; i < 3; ++i) {
    // The centres fall at -280, 0 and 280. At 260 wide the toggles leave gaps of 20 and span 820
    // of the group's 840.
    RectTransform* rt = Box(*genders, names[i], {-280.0f + 280.0f * static_cast<float>(i), 0}, {260, 140});
    Fill(*rt, {0.9f, 0.9f, 0.9f, 1.0f});
    auto* toggle = rt->sceneObject().AddComponent<Engine::Toggle>();
    RectTransform* check = Stretched("Checkmark", rt);
    // The tint that marks the toggle as on. It is translucent and takes no touches, so taps land
    // on the box beneath.
    toggle->SetGraphic(Fill(*check, {0.28f, 0.5f, 0.9f, 0.4f}, false));
    Label(*rt, names[i], {0, 0}, {260, 140}, 48);
    toggle->SetGroup(group);
    // The position in this vector is the number saved as the gender, so reordering the names would
    // change the meaning of stored answers.
    g.genderToggles.emplace_back(toggle);
  }
  g.okButton = MakeButton(*root, "OkButton", "OK", {0, -560});
}

// A page of a title, a text and one button, hidden at first.
std::pair<Engine::SceneObject*, Engine::Button*> BuildPage(Engine::Transform& content, std::string name,
                                                           std::string title, std::string text, std::string button) {
  RectTransform* page = Stretched(std::move(name), &content);
  Label(*page, std::move(title), {0, 560}, {800, 100}, 56);
  Label(*page, std::move(text), {0, 100}, {800, 600}, 40);
  // The text is both caption and name stem: "Accept" gives an object called "AcceptButton". It is
  // copied, not moved, because the arguments are evaluated in no fixed order and a move could
  // empty it before the name is built.
  Engine::Button* b = MakeButton(*page, button + "Button", button, {0, -560});
  page->sceneObject().SetActive(false);
  return {&page->sceneObject(), b};
}

Engine::SceneObject* BuildDialog() {
  RectTransform* root = Stretched("ParentControlDialog", nullptr);
  // The parts the dialog animations move: the dimming backdrop and the body.
  Fill(*Stretched("DimBackground", root), {0, 0, 0, 0.7f});
  // The pages stretch over this box, so their offsets count from its centre. A button at -560 and
  // 140 high ends at -630, which leaves 120 to the lower edge at -750.
  RectTransform* content = Box(*root, "Content", {0, 0}, {900, 1500});
  Fill(*content, Color::white());
  // Added before the pages are built, since their references are written straight into its groups.
  auto* dialog = root->sceneObject().AddComponent<ParentControlDialog>();

  BuildUserInfoGroup(*dialog, *content);

  // The order in the tie must follow the pair BuildPage returns: the page's object first, then its
  // button.
  std::tie(dialog->policyGroup.rootObject, dialog->policyGroup.acceptButton) =
      BuildPage(*content, "PolicyGroup", "Privacy policy", "We use your age to show ads suited to it.", "Accept");
  std::tie(dialog->parentGroup.rootObject, dialog->parentGroup.grantButton) =
      BuildPage(*content, "ParentGroup", "Ask a parent", "A parent or guardian confirms that you may play.", "Grant");
  return &root->sceneObject();
}

}  // namespace

// Hands over the builder functions rather than finished objects. Each path is derived from the
// component type, so it must belong to the builder whose root carries that component.
void ParentControlTemplates::Register() {
  Engine::Templates::Register(Utilities::TypeUtils::ResolveTemplateFilePath<ParentControlDialog>(), BuildDialog);
  Engine::Templates::Register(Utilities::TypeUtils::ResolveTemplateFilePath<YearItem>(), BuildYearItem);
}

}  // namespace Shared::View::ParentControl
