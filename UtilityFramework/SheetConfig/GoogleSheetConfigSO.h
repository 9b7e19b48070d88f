// A configuration asset that holds the rows of one spreadsheet tab. The rows are stored with the
// asset (its JSON field "_datas"); the game only reads them. Syncing downloads the tab and
// replaces the rows, and is an authoring step: nothing in a normal run starts it.
//
// A table derives from GoogleSheetConfigSO<Row>, Row being a record with JsonFields() that
// implements ISheetData. The table is a JSON record itself, so it loads as a configuration asset
// or as a field of one.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Http.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Routine.h"
#include "UtilityFramework/SheetConfig/GoogleSheetHelper.h"
#include "UtilityFramework/SheetConfig/ISheetData.h"
#include "UtilityFramework/Utils/Utility.h"

template <class T>
class GoogleSheetConfigSO : public ISheetConfig {
  static_assert(std::is_base_of_v<ISheetData, T>, "the rows of a sheet table implement ISheetData");

 public:
  std::string sheetName;

  static constexpr auto JsonFields() {
    using Self = GoogleSheetConfigSO<T>;
    return std::tuple{Engine::Json::Field("_sheetId", &Self::_sheetId),
                      Engine::Json::Field("_gId", &Self::_gId),
                      Engine::Json::Field("sheetName", &Self::sheetName),
                      Engine::Json::Field("_encryptSheetId", &Self::_encryptSheetId),
                      Engine::Json::Field("_tsvCachePath", &Self::_tsvCachePath),
                      Engine::Json::Field("_jsonCachePath", &Self::_jsonCachePath),
                      Engine::Json::Field("_datas", &Self::_datas)};
  }

  // The rows.
  const std::vector<T>& datas() const { return _datas; }
  const std::vector<T>& GetDatas() const { return _datas; }
  const std::string& GetSheetId() const { return _sheetId; }

  void Sync() { Sync(false); }
  // Downloads the tab into the rows, through the cache files.
  void Sync(bool /*showResultDialog*/) {
    GoogleSheetHelper::GetConfig<T>(
        _sheetId, _gId, [this](std::optional<std::vector<T>> rows) { OnSynced(true, std::move(rows)); }, _tsvCachePath,
        _jsonCachePath);
  }
  // As Sync without the cache files; then tells whether rows came.
  void SyncRuntime(bool showResultDialog, const std::function<void(bool)>& callback) {
    GoogleSheetHelper::GetConfig<T>(_sheetId, _gId, [&](std::optional<std::vector<T>> rows) {
      const bool received = rows.has_value();
      OnSynced(showResultDialog, std::move(rows));
      if (callback) callback(received);
    });
  }
  // A frame later, SyncRuntime; then the callback with its answer. It always ends: a failed
  // download or rows that do not read answer false.
  Engine::Routine CRSyncConfig(bool showResultDialog, std::function<void(bool)> callback) {
    co_await Engine::NextFrame{};
    bool received = false;
    SyncRuntime(showResultDialog, [&received](bool answer) { received = answer; });
    if (callback) callback(received);
  }
  // Opens the tab in the browser.
  void OpenSheet() const {
    Engine::Application::OpenURL(Utility::GetSpreadsheetHost() + "/spreadsheets/d/" +
                                 Engine::Http::UrlEncode(_sheetId) + "/edit#gid=" + Engine::Http::UrlEncode(_gId));
  }

  virtual ~GoogleSheetConfigSO() = default;

  // Rows that came replace the stored ones and are parsed; none leaves the table as it is.
  virtual void OnSynced(bool /*showResultDialog*/, std::optional<std::vector<T>> rows) {
    if (!rows) return;
    _datas = std::move(*rows);
    ParseData();
  }
  // The table's current row: none unless a table says which.
  virtual const T* GetDataCurrent() const { return nullptr; }
  // The row at index modulo the row count, so indexes past the end wrap around; none (logged)
  // for an empty table or a negative index.
  virtual const T* GetDataByIndex(int index) const {
    if (_datas.empty() || index < 0) {
      Engine::Log::Error(fmt::format("GoogleSheetConfigSO->GetDataByIndex. index={} count={}", index, _datas.size()));
      return nullptr;
    }
    return &_datas[static_cast<std::size_t>(index) % _datas.size()];
  }
  // The first row with that id, or none.
  virtual const T* GetDataById(std::string_view id) const {
    for (const T& row : _datas)
      if (row.GetId() == id) return &row;
    return nullptr;
  }
  // Parses the rows in order: "SUCCESS", or "FAIL parse index=<i> <reason>" at the first row that
  // throws, leaving the rows after it unparsed.
  virtual std::string ParseData() {
    for (std::size_t i = 0; i < _datas.size(); ++i) {
      try {
        _datas[i].ParseData();
      } catch (const std::exception& e) {
        return fmt::format("FAIL parse index={0} {1}", i, e.what());
      } catch (...) {
        return fmt::format("FAIL parse index={0} {1}", i, "unknown exception");
      }
    }
    return "SUCCESS";
  }

 protected:
  GoogleSheetConfigSO() = default;
  GoogleSheetConfigSO(const GoogleSheetConfigSO&) = default;
  GoogleSheetConfigSO& operator=(const GoogleSheetConfigSO&) = default;

  std::string _sheetId;
  std::string _gId;
  std::string _encryptSheetId;
  std::string _tsvCachePath;
  std::string _jsonCachePath;
  std::vector<T> _datas;
};
