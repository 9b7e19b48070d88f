// A spreadsheet tab's tab-separated text as the sheet service may send it: turned into JSON rows
// and read into a row of each kind of cell the game's tables use.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "FuzzSupport.h"
#include "Platform/Engine/Json.h"
#include "UtilityFramework/SheetConfig/GoogleSheetHelper.h"

namespace {

struct Row {
  int level = 0;
  std::int64_t coins = 0;
  float scale = 0;
  double time = 0;
  bool unlocked = false;
  std::string name;

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("level", &Row::level),       Engine::Json::Field("coins", &Row::coins),
                      Engine::Json::Field("scale", &Row::scale),       Engine::Json::Field("time", &Row::time),
                      Engine::Json::Field("unlocked", &Row::unlocked), Engine::Json::Field("name", &Row::name)};
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<std::string> json = GoogleSheetHelper::ConvertTSVTextToJsonListObject(Fuzz::Text(data, size));
  if (!json) return 0;
  // The converter's own output must always parse.
  const std::optional<Engine::JsonValue> rows = Engine::Json::Parse(*json);
  if (!rows) __builtin_trap();
  try {
    GoogleSheetHelper::ReadRows<Row>(*rows);
  } catch (const Engine::JsonError&) {
  }
  return 0;
}
