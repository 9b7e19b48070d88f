// Pulls one spreadsheet tab as tab-separated text and turns it into the rows of a table: each line
// after the header becomes a JSON object from header texts to the line's non-empty cells, and the
// objects are read into row records. An authoring tool's step: nothing in a normal run starts it,
// and the download blocks the caller (no frame passes).
#pragma once

#include <charconv>
#include <cmath>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"

class GoogleSheetHelper {
 public:
  // None when the download failed: no answer, or any status but 200.
  using TextCallback = std::function<void(std::optional<std::string>)>;
  // None when no rows came: a failed download, or text that does not convert or read as rows.
  template <class T>
  using RowsCallback = std::function<void(std::optional<std::vector<T>>)>;

  // The tab's export address: <host>/spreadsheets/d/<sheet id>/export?gid=<tab id>&format=tsv.
  static std::string GetExportUrl(std::string_view sheetId, std::string_view gId);
  static void GetSheetTSVText(std::string_view sheetId, std::string_view gId, const TextCallback& callback);
  // Blocks until the answer is in, then calls back.
  static void LoadTextFromWeb(std::string_view url, const TextCallback& callback);
  // The compact JSON array of row objects; none when a line has fewer cells than the header (a
  // trailing line break leaves such an empty line) or when two header cells of the same text
  // both have a value in one line.
  static std::optional<std::string> ConvertTSVTextToJsonListObject(std::string_view tsvText);
  // Nothing for an empty path; otherwise replaces the file at that path of the data folder.
  static void TryWriteTextToFile(std::string_view path, std::string_view text);

  // Downloads the tab and calls back exactly once, before returning: with the rows, or with none
  // when any step failed. The downloaded text and its JSON go to the cache files when given. An
  // exception from the callback is logged.
  template <Engine::JsonRecord T>
  static void GetConfig(std::string_view sheetId, std::string_view gId, const RowsCallback<T>& callback,
                        std::string_view tsvCachePath = {}, std::string_view jsonCachePath = {});

  // The rows of a JSON array of objects. Cells are texts, so a numeric or boolean field also
  // takes a text that spells its value in full; throws Engine::JsonError otherwise.
  template <Engine::JsonRecord T>
  static std::vector<T> ReadRows(const Engine::JsonValue& rows);

 private:
  template <class M>
  static void ReadCell(const Engine::JsonValue& cell, M& out);
  static void LogFailure(std::string_view step, std::string_view problem);
};

// ---------------------------------------------------------------- templates

template <class M>
void GoogleSheetHelper::ReadCell(const Engine::JsonValue& cell, M& out) {
  if constexpr (std::is_same_v<M, bool>) {
    if (cell.is_string()) {
      const std::string& text = cell.get_ref<const std::string&>();
      if (text == "true" || text == "True" || text == "TRUE") {
        out = true;
        return;
      }
      if (text == "false" || text == "False" || text == "FALSE") {
        out = false;
        return;
      }
      throw Engine::JsonError("'" + text + "' is not a boolean");
    }
  } else if constexpr (std::is_arithmetic_v<M>) {
    if (cell.is_string()) {
      const std::string& text = cell.get_ref<const std::string&>();
      M value{};
      const char* end = text.data() + text.size();
      auto [stop, error] = std::from_chars(text.data(), end, value);
      bool valid = error == std::errc() && stop == end && !text.empty();
      if constexpr (std::is_floating_point_v<M>) valid = valid && std::isfinite(value);
      if (!valid) throw Engine::JsonError("'" + text + "' is not a number in range");
      out = value;
      return;
    }
  }
  Engine::Json::Read(cell, out);
}

template <Engine::JsonRecord T>
std::vector<T> GoogleSheetHelper::ReadRows(const Engine::JsonValue& rows) {
  if (!rows.is_array()) throw Engine::JsonError("expected an array, got " + Engine::Json::KindName(rows));
  std::vector<T> out;
  out.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Engine::JsonValue& object = rows[i];
    const std::string where = "[" + std::to_string(i) + "]";
    if (!object.is_object())
      throw Engine::JsonError(where, "expected an object, got " + Engine::Json::KindName(object));
    T row{};
    std::apply(
        [&](const auto&... field) {
          auto readField = [&](const auto& f) {
            auto it = object.find(f.name);
            if (it == object.end()) return;
            try {
              ReadCell(*it, row.*(f.member));
            } catch (const Engine::JsonError& e) {
              throw Engine::JsonError(where + "." + std::string(f.name), e.problem());
            }
          };
          (readField(field), ...);
        },
        T::JsonFields());
    out.push_back(std::move(row));
  }
  return out;
}

template <Engine::JsonRecord T>
void GoogleSheetHelper::GetConfig(std::string_view sheetId, std::string_view gId, const RowsCallback<T>& callback,
                                  std::string_view tsvCachePath, std::string_view jsonCachePath) {
  GetSheetTSVText(sheetId, gId, [&](std::optional<std::string> text) {
    std::optional<std::vector<T>> rows;
    if (text) {
      TryWriteTextToFile(tsvCachePath, *text);
      std::optional<std::string> json = ConvertTSVTextToJsonListObject(*text);
      if (json && !json->empty()) {
        TryWriteTextToFile(jsonCachePath, *json);
        try {
          std::optional<Engine::JsonValue> parsed = Engine::Json::Parse(*json);
          if (!parsed) throw Engine::JsonError("malformed JSON");
          rows = ReadRows<T>(*parsed);
        } catch (const Engine::JsonError& e) {
          LogFailure("rows", e.what());
        }
      } else {
        LogFailure("TSV", "the text does not convert to rows");
      }
    }
    try {
      callback(std::move(rows));
    } catch (const std::exception& e) {
      LogFailure("callback", e.what());
    } catch (...) {
      LogFailure("callback", "unknown exception");
    }
  });
}
