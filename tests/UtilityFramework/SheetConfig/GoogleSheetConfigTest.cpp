/*
 * Tests the path from a spreadsheet tab to typed rows: download as tab-separated text, conversion
 * to JSON, reading into row objects, then a parse call on each row. The helper tests feed text in
 * directly. The table tests go through a local HTTP server that stands in for the spreadsheet host
 * and serves tabs by sheet id. Utility holds the host address for the whole process, so the
 * fixture points it at the server before a test and puts the public address back afterwards. A
 * failure at any stage of a sync must leave the stored rows as they were.
 */
#include "UtilityFramework/SheetConfig/GoogleSheetConfigSO.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Files.h"
#include "Platform/Engine/Resources.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"
#include "UtilityFramework/SheetConfig/GoogleSheetHelper.h"
#include "UtilityFramework/Singleton/ConfigAsset.h"
#include "UtilityFramework/Utils/Utility.h"

using Engine::Json;

namespace {

struct LevelRow : ISheetData {
  std::string id;
  int gold = 0;
  float ratio = 0.0f;
  bool boss = false;
  std::string note;
  // Set only by ParseData and not listed in JsonFields, so it shows whether that call reached the
  // row.
  bool parsed = false;

  std::string GetId() const override { return id; }
  std::string ParseData() override {
    // Gives the tests a row whose parsing throws, with its id in the message.
    if (note == "bad") throw std::runtime_error("bad note in " + id);
    parsed = true;
    return "";
  }
  static constexpr auto JsonFields() {
    return std::tuple{Json::Field("id", &LevelRow::id), Json::Field("gold", &LevelRow::gold),
                      Json::Field("ratio", &LevelRow::ratio), Json::Field("boss", &LevelRow::boss),
                      Json::Field("note", &LevelRow::note)};
  }
};

struct LevelTable : GoogleSheetConfigSO<LevelRow>, ConfigAsset<LevelTable> {
  static constexpr std::string_view kFullName = "Test.Config.LevelTable";
};

class Host : public Engine::Behaviour {
  ENGINE_COMPONENT("Test.SheetHost")
};

LevelTable TableOf(std::string_view json) {
  LevelTable table;
  Json::Populate(json, table);
  return table;
}

std::vector<std::string> Ids(const std::vector<LevelRow>& rows) {
  std::vector<std::string> ids;
  for (const LevelRow& row : rows) ids.push_back(row.id);
  return ids;
}

TEST(GoogleSheetHelperTest, TabSeparatedTextToJsonRows) {
  struct Case {
    std::string tsv;
    std::optional<std::string> json;
  };
  // The first line names the fields and each later line becomes one object. A row with too few
  // cells rejects the whole text, while surplus cells are dropped. A repeated column name is
  // rejected only if a row fills both cells: with the first one empty, "name" is simply "y".
  const Case cases[] = {
      // Empty cells are left out.
      {"id\tvalue\r\na\t1\r\nb\t", R"([{"id":"a","value":"1"},{"id":"b"}])"},
      // A trailing line break leaves an empty line, which is short of cells.
      {"id\tvalue\r\na\t1\r\n", std::nullopt},
      // Every kind of break counts once; an empty line of a one-column tab is an empty row.
      {"id\ra\nb\r\n\r\nc", R"([{"id":"a"},{"id":"b"},{},{"id":"c"}])"},
      {"id\tvalue\na", std::nullopt},
      {"id\tvalue\na\t1\textra", R"([{"id":"a","value":"1"}])"},
      {"id\tname\tname\na\tx\ty", std::nullopt},
      {"id\tname\tname\na\t\ty", R"([{"id":"a","name":"y"}])"},
      {"id\tvalue", "[]"},
      {"k\na \"q\" \\", R"([{"k":"a \"q\" \\"}])"},
  };
  for (const Case& c : cases) EXPECT_EQ(GoogleSheetHelper::ConvertTSVTextToJsonListObject(c.tsv), c.json) << c.tsv;
}

TEST(GoogleSheetHelperTest, RowsReadCellTextsIntoTypedFields) {
  auto rows = GoogleSheetHelper::ReadRows<LevelRow>(*Json::Parse(
      R"([{"id":"a","gold":"12","ratio":"0.25","boss":"TRUE","note":"n"},{"id":"b","gold":7},{"id":"c"}])"));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].gold, 12);
  EXPECT_FLOAT_EQ(rows[0].ratio, 0.25f);
  EXPECT_TRUE(rows[0].boss);
  EXPECT_EQ(rows[1].gold, 7);
  EXPECT_EQ(rows[2].gold, 0);

  // A cell must be wholly a value of its type: "12x" has a trailing letter, 99999999999 exceeds a
  // 32-bit int, and an empty text is no number. The last two inputs are not a list of objects.
  for (const char* bad : {R"([{"gold":"12x"}])", R"([{"gold":"99999999999"}])", R"([{"gold":""}])",
                          R"([{"ratio":"inf"}])", R"([{"boss":"yes"}])", R"({"id":"a"})", R"([1])"})
    EXPECT_THROW(GoogleSheetHelper::ReadRows<LevelRow>(*Json::Parse(bad)), Engine::JsonError) << bad;
}

class GoogleSheetConfigTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    _server.Get(R"(/spreadsheets/d/([^/]+)/export)", [this](const httplib::Request& req, httplib::Response& res) {
      // Handlers run on the server's thread while the test calls Serve and Target on its own, so
      // the mutex guards both the tabs and the last request target.
      std::lock_guard lock(_mutex);
      _target = req.target;
      auto it = _tabs.find(req.matches[1]);
      if (it == _tabs.end()) {
        res.status = 404;
        // The error body is itself a valid two-column table, so a sync that ignored the status
        // would produce a row with id "error".
        res.set_content("id\tmessage\nerror\tnot found", "text/plain");
      } else {
        res.set_content(it->second, "text/tab-separated-values");
      }
    });
    // The system picks a free port. The wait loop below keeps a test from sending a request before
    // the server is accepting.
    int port = _server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
    Utility::SetSpreadsheetHost("http://127.0.0.1:" + std::to_string(port));
  }
  void TearDown() override {
    Utility::SetSpreadsheetHost("https://docs.google.com");
    _server.stop();
    // The server must be stopped first or the join would not return. The thread was not started if
    // SetUp ended at the port check, hence the joinable test.
    if (_thread.joinable()) _thread.join();
  }
  void Serve(const std::string& sheetId, std::string tsv) {
    std::lock_guard lock(_mutex);
    _tabs[sheetId] = std::move(tsv);
  }
  std::string Target() {
    std::lock_guard lock(_mutex);
    return _target;
  }

  TestSupport::TempDataDir _data;

 private:
  httplib::Server _server;
  std::thread _thread;
  std::mutex _mutex;
  std::map<std::string, std::string> _tabs;
  std::string _target;
};

// The space in the sheet id shows whether URLs are escaped, and the two old rows show whether a
// sync replaced them.
constexpr std::string_view kStored = R"({"_sheetId": "sheet 1", "_gId": "77", "sheetName": "Levels",
  "_tsvCachePath": "cache/levels.tsv", "_jsonCachePath": "cache/levels.json",
  "_datas": [{"id": "old1", "gold": 1}, {"id": "old2", "gold": 2}]})";

TEST_F(GoogleSheetConfigTest, SyncReplacesTheRowsParsesThemAndWritesTheCaches) {
  Serve("sheet 1", "id\tgold\tnote\r\nl1\t10\t\r\nl2\t20\tx");
  LevelTable table = TableOf(kStored);
  table.Sync();
  EXPECT_EQ(Target(), "/spreadsheets/d/sheet%201/export?gid=77&format=tsv");
  EXPECT_EQ(Ids(table.datas()), (std::vector<std::string>{"l1", "l2"}));
  EXPECT_EQ(table.datas()[1].gold, 20);
  EXPECT_TRUE(table.datas()[0].parsed && table.datas()[1].parsed);
  // The text cache keeps the download unchanged, with its line breaks. The JSON cache holds cell
  // texts, so gold is "10" there, and the empty note of l1 is left out.
  EXPECT_EQ(Engine::Files::ReadAllText("cache/levels.tsv"), "id\tgold\tnote\r\nl1\t10\t\r\nl2\t20\tx");
  EXPECT_EQ(Engine::Files::ReadAllText("cache/levels.json"),
            R"([{"id":"l1","gold":"10"},{"id":"l2","gold":"20","note":"x"}])");
}

TEST_F(GoogleSheetConfigTest, FailuresAnswerFalseAndKeepTheStoredRows) {
  Serve("bad rows", "id\tgold\nl1\tlots");
  Serve("bad text", "id\tgold\nl1\t1\n");
  struct Case {
    std::string sheetId;
    std::string logged;
  };
  const Case cases[] = {
      {"missing", "404"},  // the error page is never read as a table
      {"bad rows", "'lots' is not a number"},
      {"bad text", "does not convert"},
  };
  for (const Case& c : cases) {
    LevelTable table = TableOf(kStored);
    // Populating a second time changes only the sheet id, so the old rows and cache paths stay.
    Json::Populate(R"({"_sheetId": ")" + c.sheetId + R"("})", table);
    // Stays empty if the callback is not called, which would fail the comparison just as a true
    // answer would.
    std::optional<bool> answer;
    table.SyncRuntime(false, [&](bool received) { answer = received; });
    EXPECT_EQ(answer, false) << c.sheetId;
    EXPECT_EQ(Ids(table.datas()), (std::vector<std::string>{"old1", "old2"})) << c.sheetId;
    EXPECT_TRUE(log().Contains(c.logged)) << c.sheetId;
  }
  EXPECT_FALSE(Engine::Files::Exists("cache/levels.tsv")) << "runtime syncs write no caches";
}

TEST_F(GoogleSheetConfigTest, RoutineSyncEndsAFrameLaterWithTheAnswer) {
  Serve("sheet 1", "id\tgold\nl1\t5");
  LevelTable good = TableOf(kStored);
  LevelTable bad = TableOf(kStored);
  Json::Populate(R"({"_sheetId": "missing"})", bad);
  auto* host = Engine::SceneObject::Create("Host")->AddComponent<Host>();
  std::vector<std::string> answers;
  host->StartRoutine(good.CRSyncConfig(false, [&](bool ok) { answers.push_back(ok ? "good" : "good failed"); }));
  host->StartRoutine(bad.CRSyncConfig(false, [&](bool ok) { answers.push_back(ok ? "bad" : "bad failed"); }));
  // Starting the routines must not answer at once. Both callbacks come within the next step, in
  // the order the routines were started.
  EXPECT_TRUE(answers.empty());
  Step();
  EXPECT_EQ(answers, (std::vector<std::string>{"good", "bad failed"}));
  EXPECT_EQ(Ids(good.datas()), std::vector<std::string>{"l1"});
}

TEST_F(GoogleSheetConfigTest, LookupsByIndexAndId) {
  LevelTable table = TableOf(R"({"_datas": [{"id": "r0"}, {"id": "r1"}, {"id": "r2"}, {"id": "r3"}, {"id": "r4"}]})");
  // Indexes past the end wrap around: 7 in a table of five rows gives 7 % 5 = 2. A negative index
  // or an empty table gives null, and these two calls account for the two logged errors.
  EXPECT_EQ(table.GetDataByIndex(7)->id, "r2");
  EXPECT_EQ(table.GetDataByIndex(0)->id, "r0");
  EXPECT_EQ(table.GetDataByIndex(5)->id, "r0");
  EXPECT_EQ(table.GetDataByIndex(-1), nullptr);
  // The result points into the table's own row list and is not a copy.
  EXPECT_EQ(table.GetDataById("r3"), &table.datas()[3]);
  EXPECT_EQ(table.GetDataById("nope"), nullptr);
  EXPECT_EQ(table.GetDataCurrent(), nullptr);
  LevelTable empty;
  EXPECT_EQ(empty.GetDataByIndex(0), nullptr);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "GetDataByIndex"), 2u);
}

TEST_F(GoogleSheetConfigTest, ParseStopsAtTheFirstFailingRow) {
  LevelTable table = TableOf(R"({"_datas": [{"id": "a"}, {"id": "b"}, {"id": "c", "note": "bad"}, {"id": "d"}]})");
  // Rows before the failing one stay parsed and those after it are not visited. The exception
  // becomes part of the returned text instead of leaving the call.
  EXPECT_EQ(table.ParseData(), "FAIL parse index=2 bad note in c");
  EXPECT_TRUE(table.datas()[0].parsed && table.datas()[1].parsed);
  EXPECT_FALSE(table.datas()[3].parsed);
  LevelTable fine = TableOf(R"({"_datas": [{"id": "a"}]})");
  EXPECT_EQ(fine.ParseData(), "SUCCESS");
}

TEST_F(GoogleSheetConfigTest, StoredAssetAndSheetPage) {
  TestSupport::TempResources resources;
  resources.Write("Config/LevelTable.json", kStored);
  // Looked up as Config/LevelTable, using the last part of kFullName.
  LevelTable* table = LevelTable::E();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->GetSheetId(), "sheet 1");
  EXPECT_EQ(table->sheetName, "Levels");
  EXPECT_EQ(table->datas()[1].gold, 2);
  table->OpenSheet();
  ASSERT_EQ(Engine::Application::openedURLs().size(), 1u);
  EXPECT_EQ(Engine::Application::openedURLs()[0],
            Utility::GetSpreadsheetHost() + "/spreadsheets/d/sheet%201/edit#gid=77");
}

}  // namespace
