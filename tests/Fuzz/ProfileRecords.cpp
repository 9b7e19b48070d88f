// A profile record's stored text, as the save store hands it over: the first byte picks the
// record, the rest is the text. Whatever reads must also write out and read back unchanged, or
// the next save would lose the player's data.
#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "Platform/Engine/Json.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Scripts/View/SaveGame/PowerupsSaveData.h"
#include "Scripts/View/SaveGame/SkinSaveData.h"
#include "Scripts/View/SaveGame/TutorialSaveData.h"

namespace {

template <class Record>
void ReadAndWriteBack(const std::string& text) {
  Record::NewInstance();
  try {
    // Reading may put a new instance in place of the old one: always go through I().
    Record::I()->SetData(text);
  } catch (const Engine::JsonError&) {
    return;  // refused with a clear error, and the record keeps its data
  }
  const std::string written = Engine::Json::Dump(Record::I()->GetData());
  Record::NewInstance();
  Record::I()->SetData(written);  // throws, and so fails the run, when it does not read back
  if (Engine::Json::Dump(Record::I()->GetData()) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string text = Fuzz::Text(data + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
      ReadAndWriteBack<CommonSaveData>(text);
      break;
    case 1:
      ReadAndWriteBack<TutorialSaveData>(text);
      break;
    case 2:
      ReadAndWriteBack<PowerupsSaveData>(text);
      break;
    default:
      ReadAndWriteBack<SkinSaveData>(text);
      break;
  }
  return 0;
}
