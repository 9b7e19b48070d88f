/*
 * Covers the helpers that touch the platform: save path, store link, render pipeline check and
 * spreadsheet download. Downloads go to a local HTTP server on its own thread, which
 * SpreadsheetTest makes Utility use through SetSpreadsheetHost. The handler stores parts of the
 * request in fixture fields for the tests to compare, and chooses its answer by file id.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <thread>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Files.h"
#include "Platform/Engine/QualitySettings.h"
#include "Support/EngineFixture.h"
#include "UtilityFramework/Utils/Utility.h"

using namespace Engine;

namespace {

class UtilityPlatformTest : public TestSupport::EngineTest {};

TEST_F(UtilityPlatformTest, SavePathIsTheDataFolderWithASlash) {
  std::string path = Utility::GetSavePath();
  EXPECT_EQ(path, Application::persistentDataPath() + "/");
  // A repeated call must not append a second slash.
  EXPECT_EQ(Utility::GetSavePath(), path);
}

TEST_F(UtilityPlatformTest, RateOpensTheStorePageOfTheApp) {
  Application::SetIdentifier("com.example.app");
  Utility::Rate();
  ASSERT_EQ(Application::openedURLs().size(), 1u);
  EXPECT_EQ(Application::openedURLs()[0], "https://play.google.com/store/apps/details?id=com.example.app");
}

TEST_F(UtilityPlatformTest, BuiltInRenderPipelineWhileNoneIsSet) {
  EXPECT_TRUE(Utility::IsBuiltInRenderPipeline());
  // Even a default-constructed settings value counts as a pipeline being set; only nullopt means
  // built-in.
  QualitySettings::SetRenderPipeline(RenderPipelineSettings{});
  EXPECT_FALSE(Utility::IsBuiltInRenderPipeline());
  QualitySettings::SetRenderPipeline(std::nullopt);
  EXPECT_TRUE(Utility::IsBuiltInRenderPipeline());
}

class SpreadsheetTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    // Runs on the server's thread. The tests read the stored fields after the download call has
    // returned, when the handler is done writing them.
    _server.Get(R"(/spreadsheets/d/([^/]+)/export)", [this](const httplib::Request& req, httplib::Response& res) {
      path = req.path;
      id = req.matches[1];
      accept = req.get_header_value("Accept");
      format = req.get_param_value("format");
      gid = req.get_param_value("gid");
      if (req.matches[1] == "missing") {
        res.status = 404;
        res.set_content("not found", "text/plain");
      } else if (req.matches[1] == "empty") {
        res.status = 204;
      } else {
        res.set_content("a,b\n1,2\n", "text/csv");
      }
    });
    // The system picks a free port, so binding has to come before the host text is built.
    int port = _server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    _host = "http://127.0.0.1:" + std::to_string(port);
    // Listening blocks until stop, hence the thread. The wait below keeps a test from starting
    // before the server runs.
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
    Utility::SetSpreadsheetHost(_host);
  }
  void TearDown() override {
    Utility::SetSpreadsheetHost("https://docs.google.com");
    _server.stop();
    // stop must come first, or join would wait forever. The thread was never started if binding
    // failed in SetUp.
    if (_thread.joinable()) _thread.join();
  }

  std::string path, id, accept, format, gid;
  std::string _host;

 private:
  httplib::Server _server;
  std::thread _thread;
};

TEST_F(SpreadsheetTest, DownloadsOneTabAsCsv) {
  EXPECT_EQ(Utility::GetGoogleSheetCSVData("file1", "42"), "a,b\n1,2\n");
  EXPECT_EQ(path, "/spreadsheets/d/file1/export");
  EXPECT_EQ(accept, "text/csv");
  EXPECT_EQ(format, "csv");
  EXPECT_EQ(gid, "42");
}

TEST_F(SpreadsheetTest, TheFileIdStaysInThePath) {
  // The id has to be escaped. Pasted in raw, its question mark would end the path at file1, the
  // route would not match, and gid=7 would enter the query.
  EXPECT_EQ(Utility::GetGoogleSheetCSVData("file1?gid=7&x=", "3"), "a,b\n1,2\n");
  EXPECT_EQ(id, "file1?gid=7&x=");
  EXPECT_EQ(gid, "3");
}

TEST_F(SpreadsheetTest, AnyOtherAnswerGivesEmptyText) {
  // The 404 answer has a body, which must not be returned as if it were CSV. The other two cases
  // are a success without content and a host that cannot be reached.
  EXPECT_EQ(Utility::GetGoogleSheetCSVData("missing", "0"), "");
  EXPECT_EQ(Utility::GetGoogleSheetCSVData("empty", "0"), "");
  Utility::SetSpreadsheetHost("http://127.0.0.1:1");
  EXPECT_EQ(Utility::GetGoogleSheetCSVData("file1", "0"), "");
}

}  // namespace
