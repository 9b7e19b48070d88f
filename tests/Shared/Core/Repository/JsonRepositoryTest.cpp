/*
 * Checks the repositories that hold whole records, stored as JSON text in Prefs or kept in memory.
 * Save() turns the record into text and writes and announces it only if that text differs from the
 * stored one; Get() parses the text afresh and returns an independent copy. Stored text that
 * cannot be read is logged, left in place and answered with the default. The in-memory form
 * compares values, not text, and its event also passes the old value.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "Platform/Engine/Prefs.h"
#include "RepositoryFixture.h"
#include "Shared/Core/Repository/JsonPreferenceRepository.h"
#include "Shared/Core/Repository/ObjectRamRepository.h"
#include "Shared/Entity/ParentControl/ParentControlEntity.h"
#include "Shared/Entity/Session/SessionEntity.h"

using namespace Shared::Core::Repository;
using Engine::Prefs;
using Shared::Entity::ParentControl::Gender;
using Shared::Entity::ParentControl::ParentControlEntity;
using Shared::Entity::Session::SessionEntity;

namespace {

class SessionStore final : public JsonStoreRepository<SessionEntity> {
 public:
  static constexpr std::string_view kFullName = "T.Session";
  SessionStore() : JsonStoreRepository(RepositoryType(kFullName)) {}
};

class AnswersStore final : public JsonStoreRepository<ParentControlEntity> {
 public:
  static constexpr std::string_view kFullName = "T.Answers";
  AnswersStore() : JsonStoreRepository(RepositoryType(kFullName)) {}
};

class JsonRepositoryTest : public TestSupport::RepositoryTest {
 protected:
  // The two entries differ on purpose: the session has no default, so Get() can be empty, while
  // the answers always have a record to fall back on.
  void SetUp() override {
    Configure(R"({"T.Session": {"name": "session", "default_value": "null"},
                  "T.Answers": {"name": "answers", "default_value": "{\"yearOfBirth\":0,\"gender\":-1}"}})");
  }
};

TEST_F(JsonRepositoryTest, ARecordRoundTripsUnderItsKeys) {
  SessionStore store;
  EXPECT_FALSE(store.Get().has_value()) << "no default";
  EXPECT_FALSE(store.IsExisted());
  // The class path is split at its last dot, so Main becomes the class name and the rest the
  // package name. The id is larger than 32 bits to show that it survives the trip.
  store.Save(SessionEntity::NewInstance(9000000001, 3, true, "com.gulpora.player.Main"));
  // The whole text is compared, so the key names and their order are both fixed. Saved data
  // depends on the names: renaming one would leave older records without that member.
  EXPECT_EQ(Prefs::GetString("session"),
            R"({"session_id":9000000001,"session_count":3,"is_from_resume":true,)"
            R"("native_class":{"class_name":"Main","package_name":"com.gulpora.player"}})");
  Prefs::Reload();
  std::optional<SessionEntity> read = store.Get();
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->SessionId, 9000000001);
  EXPECT_EQ(read->SessionCount, 3);
  EXPECT_TRUE(read->IsFromResume);
  EXPECT_EQ(read->NativeClass->ClassName, "Main");
  EXPECT_TRUE(store.IsExisted());
  store.Delete();
  EXPECT_FALSE(store.IsExisted());
  Prefs::Reload();
  EXPECT_FALSE(store.Get().has_value());
}

TEST_F(JsonRepositoryTest, MissingMembersKeepTheirEmptyValues) {
  SessionStore store;
  Prefs::SetString("session", R"({"session_count":2,"unknown":1})");
  std::optional<SessionEntity> read = store.Get();
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->SessionId, 0);
  // Members absent from the text keep the record's initial values, and an unknown key is ignored,
  // so text written with a different set of fields can still be read.
  EXPECT_EQ(read->SessionCount, 2);
  EXPECT_FALSE(read->NativeClass.has_value());
}

TEST_F(JsonRepositoryTest, GetGivesACopySoEditsNeverReachTheDefault) {
  AnswersStore store;
  std::optional<ParentControlEntity> first = store.Get();
  ASSERT_TRUE(first.has_value());
  // The default text holds gender as -1, which is the number of Gender::None.
  EXPECT_EQ(first->Gender, Gender::None);
  first->YearOfBirth = 2001;
  // The edit to first stays local: neither a new Get() nor the stored default sees the year 2001.
  EXPECT_EQ(store.Get()->YearOfBirth, 0);
  EXPECT_EQ(store.DefaultValue()->YearOfBirth, 0);
}

TEST_F(JsonRepositoryTest, ASaveOfTheStoredTextWritesNothingAndRaisesNothing) {
  AnswersStore store;
  std::vector<int> heard;
  store.onValueUpdated().Subscribe([&](const ParentControlEntity& e) { heard.push_back(e.YearOfBirth); });
  ParentControlEntity answers{2010, Gender::Female};
  store.Save(answers);
  auto writes = Prefs::writeCount();
  ParentControlEntity sameText{2010, Gender::Female};  // another object with the same JSON
  // What counts is the JSON, not the object: the text is the same as the stored one, so there is
  // no write and no event.
  store.Save(sameText);
  EXPECT_EQ(Prefs::writeCount(), writes);
  EXPECT_EQ(heard, (std::vector<int>{2010}));
  store.Save(ParentControlEntity{2011, Gender::Female});
  EXPECT_EQ(heard, (std::vector<int>{2010, 2011}));
  EXPECT_EQ(Prefs::writeCount(), writes + 1);
}

TEST_F(JsonRepositoryTest, AStoredTextThatDoesNotReadIsLoggedAndReadAsTheDefault) {
  AnswersStore store;
  // Three ways to fail: a member of the wrong type, text that is no JSON, and valid JSON that is a
  // list and not an object.
  for (const char* bad : {R"({"yearOfBirth": "old"})", "{not json", "[1,2]"}) {
    Prefs::SetString("answers", bad);
    // Restarts the count for each text, so exactly one error is expected per bad read.
    log().Clear();
    std::optional<ParentControlEntity> read = store.Get();
    ASSERT_TRUE(read.has_value()) << bad;
    EXPECT_EQ(read->YearOfBirth, 0);
    EXPECT_EQ(log().Count(Engine::LogType::Error), 1u);
    // IsExisted() asks only whether something is stored, not whether it can be read.
    EXPECT_TRUE(store.IsExisted()) << "the text stays for diagnosis";
    EXPECT_EQ(Prefs::GetString("answers"), bad);
  }
}

TEST_F(JsonRepositoryTest, TheInMemoryRecordHearsOldAndNew) {
  ObjectRamRepository<std::vector<int>> ram("ram", std::vector<int>{1});
  std::vector<std::string> heard;
  ram.onValueUpdated().Subscribe([&](const std::optional<std::vector<int>>& o, const std::vector<int>& n) {
    // Records the sizes of the old and new lists, so "1>2" is a change from one element to two; a
    // missing old value would count as 0.
    heard.push_back(std::to_string(o ? o->size() : 0) + ">" + std::to_string(n.size()));
  });
  EXPECT_TRUE(ram.IsExisted());
  ram.Save(std::vector<int>{1});  // equal to the current value: no change
  ram.Save(std::vector<int>{1, 2});
  ram.Save(std::any(std::vector<int>{1, 2, 3}));
  // A std::any holding another type is ignored: nothing is thrown, the list stays at three
  // elements and no event follows.
  ram.Save(std::any(std::string("not a list")));
  EXPECT_EQ(heard, (std::vector<std::string>{"1>2", "2>3"}));
  ram.Delete();
  // Delete() brings back the initial list and, as the unchanged count shows, raises no event.
  EXPECT_EQ(ram.Get(), std::vector<int>{1});
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_FALSE(Prefs::HasKey("ram"));

  ObjectRamRepository<int> empty("empty", std::nullopt);
  // Without an initial value nothing exists, whereas ram above existed from its default alone.
  EXPECT_FALSE(empty.IsExisted());
}

}  // namespace
