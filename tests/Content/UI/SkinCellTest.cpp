/*
 * Checks the cell that shows one skin as locked, owned or worn, and what a tap does in each state.
 * The face follows from the skin's id and the saved profile, so the fixture starts each test from
 * a fresh profile with known skins. A tap on a locked cell tracks a warning and fades a shared
 * notice in and out; a tap on an owned one tracks the choice, saves it as the current skin and
 * makes the enabled cells redraw. Cells are placed apart on the root so that scripted taps reach
 * the intended one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Content/UI/CellTemplates.h"
#include "Platform/Engine/Templates.h"
#include "Scripts/View/Manager/SkinManager.h"
#include "Scripts/View/SaveGame/SkinSaveData.h"
#include "Scripts/View/Skin/SkinCellView.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Service/Tracking/TrackingEvent/SkinSelectGameParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"
#include "UtilityFramework/UI/ViewFixture.h"

namespace {

using Game::SkinCellView;
using Game::SkinParameters;
namespace Tracking = Shared::Service::Tracking;

// One tracked choice, with equality by value so that a whole list can be compared at once.
struct Selection {
  std::string current, change, status;
  bool operator==(const Selection&) const = default;
};

struct RecordingTracking : Tracking::ITrackingService {
  void Track(const Tracking::TrackingScreen&) override {}
  void Track(Tracking::ITrackingEvent& e) override {
    // Events of other kinds are passed over. A field that was not set is stored as "-", which
    // keeps it apart from one sent as an empty string.
    if (auto* s = dynamic_cast<Tracking::TrackingEvent::SkinSelectGameParams*>(&e))
      selections.push_back({s->CurrentSkin().value_or("-"), s->ChangeSkin().value_or("-"), s->Status().value_or("-")});
  }
  void SetUserProperty(const std::string&, const Tracking::TrackingValue&) override {}
  std::vector<Selection> selections;
};

// The icon's name is built from the id, and every call makes a new sprite, so comparing sprite
// pointers shows whether a cell took the icon of its own data.
std::shared_ptr<SkinParameters> Skin(std::string id) {
  auto skin = std::make_shared<SkinParameters>();
  skin->id = std::move(id);
  skin->skinIcon = std::make_shared<Engine::Sprite>("Icons/" + skin->id, Engine::Rect{0, 0, 64, 64});
  return skin;
}

// Skin cells from their template on the UI root, a notice beside them, a profile that owns
// "default_0" (worn) and "owned_1".
class SkinCellTest : public TestSupport::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    Content::CellTemplates::Register();
    // The manager and the save are singletons, so both are renewed before "owned_1" is added;
    // "default_0" needs no entry here, as a new profile already wears it.
    Game::SkinManager::ResetInstance();
    SkinSaveData::NewInstance();
    SkinSaveData::I()->skins().Set("owned_1", SkinData{true});
    Tracking::TrackingUtility::SetTrackingService(&tracking);
    Engine::RectTransform* rt = Engine::RectTransform::Create("Notice", UIManager::uiRectTransform());
    notice = rt->sceneObject().AddComponent<Engine::CanvasGroup>();
    // Starts transparent and inactive, so a test that finds it active knows that a tap brought it
    // up.
    notice->SetAlpha(0.0f);
    rt->sceneObject().SetActive(false);
  }
  void TearDown() override {
    for (const Engine::LogEntry& e : log().Entries())
      EXPECT_TRUE(e.type != Engine::LogType::Error && e.type != Engine::LogType::Exception) << e.text;
    // The recorder is a member of this fixture and must not stay registered once the test object
    // is gone.
    Tracking::TrackingUtility::ClearTrackingService(&tracking);
    Shared::Core::IoC::IoCExtensions::Reset();
    Game::SkinManager::ResetInstance();
    // A new save keeps "owned_1" and the skin worn last out of the next test.
    SkinSaveData::NewInstance();
    Engine::Templates::Unregister(Content::CellTemplates::kSpinItemCellPath);
    Engine::Templates::Unregister(Content::CellTemplates::kSkinCellPath);
    ViewTest::TearDown();
  }

  // The list sets the notice link and then the data, as the home screen's list does.
  SkinCellView* Cell(std::shared_ptr<SkinParameters> data, float x = 0.0f) {
    Engine::SceneObject* copy = Engine::Instantiate(Engine::Templates::Load(Content::CellTemplates::kSkinCellPath),
                                                    UIManager::uiRectTransform());
    Engine::RectTransform::Of(*copy).SetAnchoredPosition({x, 0});
    auto* cell = copy->GetComponent<SkinCellView>();
    cell->unlockSkinNotifyCanvasGroup = notice;
    // With null data SetData is not called at all, so the cell keeps the look it has from the
    // template.
    if (data) cell->SetData(std::move(data));
    return cell;
  }

  // Which faces show: lock, unlock, select.
  static std::string Faces(const SkinCellView& cell) {
    // Three places in a fixed order, so exactly one letter means that exactly one face shows.
    // "-U-" is a skin that is owned but not worn.
    std::string faces;
    faces += cell.lockButton->sceneObject().activeSelf() ? "L" : "-";
    faces += cell.unlockButton->sceneObject().activeSelf() ? "U" : "-";
    faces += cell.selectButton->sceneObject().activeSelf() ? "S" : "-";
    return faces;
  }

  void Tap(const SkinCellView& cell) {
    Script().Tap(CentreOf(Engine::RectTransform::Of(cell.sceneObject())));
    Step(2);
  }

  RecordingTracking tracking;
  // Belongs to its scene object under the UI root; this is only a link to it.
  Engine::CanvasGroup* notice = nullptr;
};

TEST_F(SkinCellTest, EachCellShowsOneFaceWithTheSkinsIcon) {
  struct Case {
    const char* id;
    const char* faces;
  };
  const Case cases[] = {
      {"default_0", "--S"},  // worn: never offered again
      {"owned_1", "-U-"},
      {"locked_2", "L--"},
      {nullptr, "L--"},  // no data: the locked look
  };
  for (const Case& c : cases) {
    std::shared_ptr<SkinParameters> data = c.id ? Skin(c.id) : nullptr;
    SkinCellView* cell = Cell(data);
    EXPECT_EQ(Faces(*cell), c.faces) << (c.id ? c.id : "no data");
    // The expected flags are read from the same string: "--S" is selected and also unlocked, since
    // its first place is not "L"; "-U-" is unlocked only.
    EXPECT_EQ(cell->IsSelected(), c.faces[2] == 'S');
    EXPECT_EQ(cell->IsUnlocked(), c.faces[0] != 'L');
    if (data) {
      // The icon is set on the three faces at once, hidden ones included, so a later change of
      // face needs no new data.
      for (Engine::Image* icon : {cell->iconLockImage.Get(), cell->iconUnlockImage.Get(), cell->iconSelectImage.Get()})
        EXPECT_EQ(icon->sprite(), data->skinIcon);
    }
  }
}

TEST_F(SkinCellTest, ALockedTapTracksAWarningAndPlaysTheNoticeEachTime) {
  SkinCellView* cell = Cell(Skin("locked_2"));
  Step();
  Tap(*cell);
  EXPECT_EQ(tracking.selections, (std::vector<Selection>{{"default_0", "locked_2", "warning"}}));
  EXPECT_TRUE(notice->sceneObject().activeSelf());
  EXPECT_FLOAT_EQ(notice->alpha(), 1.0f);
  // Counting the two frames of the tap, the notice is still opaque after 52 frames, part way out
  // after 82 and gone after 97.
  Step(50);  // within the hold
  EXPECT_FLOAT_EQ(notice->alpha(), 1.0f);
  Step(30);  // fading out
  EXPECT_GT(notice->alpha(), 0.0f);
  EXPECT_LT(notice->alpha(), 1.0f);
  Step(15);
  EXPECT_FALSE(notice->sceneObject().activeSelf());
  EXPECT_FLOAT_EQ(notice->alpha(), 0.0f);

  // A second tap must start from full opacity again, although the first run ended at zero and
  // switched the object off.
  Tap(*cell);
  EXPECT_EQ(tracking.selections.size(), 2u);
  EXPECT_TRUE(notice->sceneObject().activeSelf());
  EXPECT_FLOAT_EQ(notice->alpha(), 1.0f);
  EXPECT_EQ(SkinSaveData::I()->currentSkinId(), "default_0");
}

TEST_F(SkinCellTest, AnOwnedTapTracksAndWearsTheSkinAndEveryEnabledCellFollows) {
  SkinCellView* worn = Cell(Skin("default_0"), -400);
  SkinCellView* owned = Cell(Skin("owned_1"), 0);
  // Shares its skin with the tapped cell but is inactive during the tap, so it misses the change
  // while it happens.
  SkinCellView* hidden = Cell(Skin("owned_1"), 400);
  hidden->sceneObject().SetActive(false);
  Step();
  Tap(*owned);
  EXPECT_EQ(tracking.selections, (std::vector<Selection>{{"default_0", "owned_1", "owned"}}));
  // The save changes first-hand with the tap; the tapped cell and the formerly worn one both
  // redraw without being given new data.
  EXPECT_EQ(SkinSaveData::I()->currentSkinId(), "owned_1");
  EXPECT_EQ(Faces(*owned), "--S");
  EXPECT_EQ(Faces(*worn), "-U-");
  EXPECT_FALSE(notice->sceneObject().activeSelf());
  // A cell that was away catches up when it shows again.
  hidden->sceneObject().SetActive(true);
  EXPECT_EQ(Faces(*hidden), "--S");

  // The worn face takes the tap and does nothing.
  Tap(*owned);
  EXPECT_EQ(tracking.selections.size(), 1u);
}

TEST_F(SkinCellTest, ACellWithoutDataOrWithoutANoticeIgnoresWhatItCannotDo) {
  SkinCellView* empty = Cell(nullptr, -300);
  SkinCellView* quiet = Cell(Skin("locked_2"), 300);
  // Unlinked after the data was set, so the notice is looked up at the time of the tap and has to
  // be allowed to be null.
  quiet->unlockSkinNotifyCanvasGroup = nullptr;
  Step();
  Tap(*empty);
  EXPECT_TRUE(tracking.selections.empty());
  EXPECT_FALSE(notice->sceneObject().activeSelf());

  Tap(*quiet);  // still tracked; no notice to show
  EXPECT_EQ(tracking.selections, (std::vector<Selection>{{"default_0", "locked_2", "warning"}}));
  EXPECT_FALSE(notice->sceneObject().activeSelf());
}

}  // namespace
