// Test entry point: the console copy of the log stays off so that only failures speak.
#include <gtest/gtest.h>

#include "Platform/Engine/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  Engine::Log::SetConsoleOutput(false);
  return RUN_ALL_TESTS();
}
