/*
 * Checks when the custom rating prompt may appear. The validator reads a remote rule with a limit
 * and a level, the saved rated mark, prompt count and level, and the static mark of GameManager
 * that a match was won since home was shown. It only answers: raising the count and clearing the
 * win mark are left to the caller, a part that the second test plays itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Scripts/Service/FixedRecord.h"
#include "Scripts/Service/StoreRating/Validation/CustomStoreRatingValidator.h"
#include "Scripts/View/Manager/GameManager.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Support/EngineFixture.h"

namespace {

using Service::StoreRating::Validation::CustomStoreRatingValidator;
using FixedRatingRule = TestSupport::FixedRecord<Shared::Entity::StoreRating::StoreRatingConfig>;

// The first number limits how often the prompt is shown, the second is the level that the saved
// one must exceed.
std::string Rule(int maxShown, int afterLevel) {
  return R"({"show_popup":)" + std::to_string(maxShown) + R"(,"show_after_level":)" + std::to_string(afterLevel) + "}";
}

class CustomStoreRatingValidatorTest : public TestSupport::EngineTest {
 protected:
  CustomStoreRatingValidatorTest() { Fresh(); }
  ~CustomStoreRatingValidatorTest() override { Fresh(); }
  // The win mark lives in a static of GameManager, so it must be reset along with the save.
  static void Fresh() {
    CommonSaveData::NewInstance();
    Game::GameManager::ResetStatics();
  }
};

TEST_F(CustomStoreRatingValidatorTest, EachTestOfTheRuleCanStopThePrompt) {
  struct Case {
    const char* what;
    std::optional<std::string> rule;
    bool wonSinceHome;
    bool rated;
    int shown;
    int level;
    bool prompt;
  };
  // The first row passes everything and the refusals below change one condition at a time, so a
  // failure points to its test. Both comparisons are strict: 2 prompts under a limit of 3 pass and
  // 3 do not, while saved level 4 passes a rule of 3 and level 3 does not.
  const Case cases[] = {
      {"every test passes", Rule(3, 3), true, false, 0, 4, true},
      {"no remote record", std::nullopt, true, false, 0, 4, false},
      {"no match won since home was shown", Rule(3, 3), false, false, 0, 4, false},
      {"already rated", Rule(3, 3), true, true, 0, 4, false},
      {"a limit of 0 never prompts", Rule(0, 0), true, false, 0, 4, false},
      {"the limit reached", Rule(3, 3), true, false, 3, 4, false},
      {"one below the limit", Rule(3, 3), true, false, 2, 4, true},
      {"the saved level equal to the rule's", Rule(3, 3), true, false, 0, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FixedRatingRule rule(c.rule);
    Game::GameManager::SetMarkCompleteGame(c.wonSinceHome);
    auto common = CommonSaveData::I();
    common->SetRated(c.rated);
    common->SetRateAmount(c.shown);
    common->SetLevel(c.level);
    CustomStoreRatingValidator validator;
    validator.SetConfigRepository(&rule);
    EXPECT_EQ(validator.Validate(), c.prompt);
  }
}

// The home screen's part, played after each win: a prompt raises the count before it shows, and
// home clears the win mark.
TEST_F(CustomStoreRatingValidatorTest, ALimitOfTwoPromptsAfterTwoQualifyingWinsAndNeverAgain) {
  FixedRatingRule rule(Rule(2, 3));
  CustomStoreRatingValidator validator;
  validator.SetConfigRepository(&rule);
  auto common = CommonSaveData::I();
  std::string prompts;
  // Winning level n leaves the saved level at n + 1.
  for (int won = 2; won <= 6; ++won) {
    common->SetLevel(won + 1);
    Game::GameManager::SetMarkCompleteGame(true);
    const bool prompt = validator.Validate();
    // The count must be saved before the next validation, or the limit would never be reached.
    if (prompt) common->SetRateAmount(common->rateAmount() + 1);
    prompts += prompt ? "Y" : "-";
    Game::GameManager::SetMarkCompleteGame(false);
    // Coming home again without a new win.
    EXPECT_FALSE(validator.Validate());
  }
  EXPECT_EQ(prompts, "-YY--");
  EXPECT_EQ(validator.LogTag(), "StoreRating");
}

}  // namespace
