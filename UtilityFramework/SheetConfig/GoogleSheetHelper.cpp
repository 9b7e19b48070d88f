/*
 * Fetches a spreadsheet tab as tab-separated text and turns such text into a JSON array with one
 * object per row, keyed by the header cells. Failure travels as an empty optional: a failed fetch
 * and a table that does not fit its header both yield none, never partial rows.
 */
#include "UtilityFramework/SheetConfig/GoogleSheetHelper.h"

#include "Platform/Engine/Files.h"
#include "Platform/Engine/Http.h"
#include "UtilityFramework/Utils/Utility.h"

namespace {

// Breaks at "\r\n", "\r" and "\n", each one break; empty lines stay.
std::vector<std::string_view> SplitLines(std::string_view text) {
  // Text with n breaks gives n + 1 views, so the result is never empty and the converter may take
  // lines.front(). The views point into text and must not outlive it.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string_view> SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  std::size_t start = 0;
  for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', start)) {
    cells.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  // start is at most line.size() here, where substr gives an empty cell: a line ending in a tab
  // has an empty last cell.
  cells.push_back(line.substr(start));
  return cells;
}

}  // namespace

std::string GoogleSheetHelper::GetExportUrl(std::string_view sheetId, std::string_view gId) {
  // Both ids are encoded: an id from outside cannot reach another path or add parameters.
  return Utility::GetSpreadsheetHost() + "/spreadsheets/d/" + Engine::Http::UrlEncode(sheetId) +
         "/export?gid=" + Engine::Http::UrlEncode(gId) + "&format=tsv";
}

void GoogleSheetHelper::GetSheetTSVText(std::string_view sheetId, std::string_view gId, const TextCallback& callback) {
  LoadTextFromWeb(GetExportUrl(sheetId, gId), callback);
}

// The request blocks, so the callback has run by the time this returns.
void GoogleSheetHelper::LoadTextFromWeb(std::string_view url, const TextCallback& callback) {
  Engine::HttpResponse response = Engine::Http::GetBlocking(url);
  // An error page is no table: passing its body on could replace the stored rows with it.
  if (response.result == Engine::HttpResult::Success && response.responseCode == 200)
    callback(std::move(response.text));
  else
    callback(std::nullopt);
}

std::optional<std::string> GoogleSheetHelper::ConvertTSVTextToJsonListObject(std::string_view tsvText) {
  const std::vector<std::string_view> lines = SplitLines(tsvText);
  const std::vector<std::string_view> header = SplitCells(lines.front());
  Engine::JsonValue rows = Engine::JsonValue::array();
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> cells = SplitCells(lines[i]);
    // One short line rejects the whole table; cells beyond the header are ignored.
    if (cells.size() < header.size()) return std::nullopt;
    Engine::JsonValue row = Engine::JsonValue::object();
    for (std::size_t column = 0; column < header.size(); ++column) {
      if (cells[column].empty()) continue;
      const std::string key(header[column]);
      // Empty cells were skipped above, so a repeated header name rejects the table when two of
      // its cells in one row are filled. Under id, name, name the row 7, A, B gives none, while 7,
      // A and an empty cell gives id "7" and name "A".
      if (row.contains(key)) return std::nullopt;
      row[key] = std::string(cells[column]);
    }
    rows.push_back(std::move(row));
  }
  return Engine::Json::Dump(rows);
}

void GoogleSheetHelper::TryWriteTextToFile(std::string_view path, std::string_view text) {
  if (path.empty()) return;
  Engine::Files::WriteAllText(path, text);
}

void GoogleSheetHelper::LogFailure(std::string_view step, std::string_view problem) {
  Engine::Log::Error("GoogleSheetHelper->GetConfig. " + std::string(step) + ": " + std::string(problem));
}
