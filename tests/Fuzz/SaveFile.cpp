// The save files as a phone's disk may hold them: the main file, and after the first NUL byte its
// backup (no NUL: no backup). Each is given unscrambled, so that the fuzzer reaches the documents
// inside, and is scrambled here as the store writes it. Two starts of the app follow, each loading
// and saving the profile as the save manager does: the second reads what the first wrote.
#include <cstring>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Platform/Engine/Files.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Scripts/View/SaveGame/PowerupsSaveData.h"
#include "Scripts/View/SaveGame/SaveManager.h"
#include "Scripts/View/SaveGame/SkinSaveData.h"
#include "Scripts/View/SaveGame/TutorialSaveData.h"
#include "UtilityFramework/SaveGame/SaveIO.h"

namespace {

void WriteScrambled(const std::string& name, const std::string& text) {
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  SaveIO::SimpleEncrypt(bytes);
  Engine::Files::WriteAllBytes(name, bytes);
}

// One start as far as the profile goes: fresh records, load, save.
void RunTheApp() {
  SaveIO::ResetInstance();
  CommonSaveData::NewInstance();
  TutorialSaveData::NewInstance();
  PowerupsSaveData::NewInstance();
  SkinSaveData::NewInstance();
  SaveManager::RegisterAllSaveData();
  SaveIO::I().Load(true, true);
  SaveIO::I().Save(true, false);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::EmptyDataFolder();
  const std::string input = Fuzz::Text(data, size);
  const std::string name(SaveIO::MANDATORY_SAVE_NAME);
  const std::size_t split = input.find('\0');
  WriteScrambled(name, input.substr(0, split));
  if (split != std::string::npos) WriteScrambled("_" + name, input.substr(split + 1));
  RunTheApp();
  RunTheApp();
  return 0;
}
