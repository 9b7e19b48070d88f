/*
 * Checks that the ad agent records its calls, arguments included, in call order until Reset
 * empties the record.
 */
#include <gtest/gtest.h>

#include "Platform/Sdk/Ads/IronSource.h"
#include "Support/EngineFixture.h"

using namespace Sdk::Ads;

namespace {

class IronSourceTest : public TestSupport::EngineTest {};

TEST_F(IronSourceTest, TheAgentRecordsSegmentsAndMetadataInOrder) {
  IronSource::Agent().setMetaData("do_not_sell", "false");
  // Only the custom values are set; age and gender, left unset, are missing from the recorded
  // JSON.
  IronSource::Agent().setSegment({{{"deviceRAM", "3072"}, {"level", "4"}}});
  EXPECT_EQ(IronSource::Agent().calls(), (std::vector<std::string>{
                                             R"(setMetaData("do_not_sell", "false"))",
                                             R"(setSegment({"customs":{"deviceRAM":"3072","level":"4"}}))",
                                         }));
  IronSource::Agent().Reset();
  EXPECT_TRUE(IronSource::Agent().calls().empty());
}

}  // namespace
