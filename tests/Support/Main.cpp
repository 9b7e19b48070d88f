// Test entry point: the console copy of the log stays off so that only failures speak, and the
// data folder is a temporary one, so that no test touches the user's own.
#include <gtest/gtest.h>

#include "Platform/Engine/Log.h"
#include "Support/TempFolders.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  Engine::Log::SetConsoleOutput(false);
  TestSupport::TempDataDir dataDir;
  return RUN_ALL_TESTS();
}
