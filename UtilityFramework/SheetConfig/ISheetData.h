// A row of a spreadsheet-backed table, and the marker of the tables.
#pragma once

#include <string>

class ISheetData {
 public:
  virtual ~ISheetData() = default;
  // The row's key.
  virtual std::string GetId() const = 0;
  // Derives the row's typed values from its text fields; throws on bad input. The table does not
  // use the returned text.
  virtual std::string ParseData() = 0;

 protected:
  ISheetData() = default;
  ISheetData(const ISheetData&) = default;
  ISheetData& operator=(const ISheetData&) = default;
};

class ISheetConfig {
 public:
  virtual ~ISheetConfig() = default;

 protected:
  ISheetConfig() = default;
  ISheetConfig(const ISheetConfig&) = default;
  ISheetConfig& operator=(const ISheetConfig&) = default;
};
