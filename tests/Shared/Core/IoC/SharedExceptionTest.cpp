/*
 * Pins the exact text of SharedException::what(): a lone tag prints bare in brackets, several
 * print as a JSON array, and absent parameters still print as {}.
 */
#include <gtest/gtest.h>

#include "Shared/Core/IoC/SharedException.h"

using Shared::Core::IoC::SharedException;

namespace {

TEST(SharedExceptionTest, TextCarriesTagsClassMessageAndParameters) {
  SharedException one("Ads", "RewardService", "Show failed", {"placement", "home", "count", 2});
  EXPECT_STREQ(one.what(), R"([Ads] RewardService->Show failed {"placement":"home","count":2})");
  SharedException many(std::vector<std::string>{"Ads", "Ump"}, "Consent", "Timed out");
  EXPECT_STREQ(many.what(), R"(["Ads","Ump"] Consent->Timed out {})");
}

}  // namespace
