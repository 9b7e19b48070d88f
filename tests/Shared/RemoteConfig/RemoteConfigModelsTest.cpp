/*
 * Checks the built-in defaults of two remote configurations and their JSON form. The decoration
 * default is filled from shipped data and therefore needs the engine fixture.
 */
#include <gtest/gtest.h>

#include "Shared/RemoteConfig/DecorationConfig.h"
#include "Shared/RemoteConfig/GiveMoreHintConfig.h"
#include "Support/EngineFixture.h"

namespace {

using Shared::RemoteConfig::DecorationConfig;
using Shared::RemoteConfig::GiveMoreHintConfig;

class RemoteConfigModelsTest : public TestSupport::EngineTest {};

TEST_F(RemoteConfigModelsTest, TheDecorationDefaultReadsTheShippedDecorationsAndRoundTrips) {
  DecorationConfig config = DecorationConfig::NewClientDefault();
  EXPECT_EQ(config.Unlock, 1);
  EXPECT_EQ(config.FirstLevel, 2);
  ASSERT_FALSE(config.DictDecorConfig.empty());
  // The number is held both as the key and inside the entry, and the two have to agree.
  for (const auto& [id, data] : config.DictDecorConfig) EXPECT_EQ(data.Id, id);
  EXPECT_EQ(log().Count(Engine::LogType::Error), 0u);

  DecorationConfig read;
  // Text compared with text shows that nothing is lost or reordered when the configuration is read
  // back.
  Engine::Json::Populate(config.ToString(), read);
  EXPECT_EQ(read.ToString(), config.ToString());
  // Ties the first entry to the shipped decorations, so editing that data means updating this
  // text.
  EXPECT_EQ(Engine::Json::Serialize(read.DictDecorConfig.begin()->second),
            R"({"id":1,"level_unlock":2,"total_color":3,"lives_per_color":"1,1,1"})");

  // The dictionary's keys are numbers, so a word as a key fails the read instead of being skipped.
  EXPECT_THROW(Engine::Json::Populate(R"({"dictDecorConfig": {"one": {"id": 1}}})", read), Engine::JsonError);
}

TEST_F(RemoteConfigModelsTest, TheHintDefaultIsFixed) {
  EXPECT_EQ(GiveMoreHintConfig::NewClientDefault().ToString(), R"({"level":[13,14,15],"hint_give_away":[0,0,1,2,3]})");
}

}  // namespace
