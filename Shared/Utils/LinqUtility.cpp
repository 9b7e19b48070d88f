/*
 * Fills ordered maps, converts them to text, cuts texts into pieces and parses floats, keeping no
 * state between calls. Writes to a BoxedMap or StringMap end in OrderedMap::Set, so a known key
 * keeps its place and only its value changes. SplitIntoChunks supplies the pieces SharedLogger
 * writes, so a change to its cutting rule changes the log lines. The CastToFloat with a default
 * wraps the throwing one and turns its exception into a log entry.
 */
#include "Shared/Utils/LinqUtility.h"

#include <stdexcept>

#include "Platform/Engine/Log.h"
#include "Shared/Utils/NumberText.h"
#include "Shared/Utils/Utf8Text.h"

namespace Shared::Utils {

namespace {

// Drops the space character wherever it stands, inside the piece too; tabs and line breaks stay.
std::string RemoveBlanks(std::string_view piece) {
  std::string out;
  for (char c : piece)
    if (c != ' ') out += c;
  return out;
}

}  // namespace

bool LinqUtility::UpsertWithResult(BoxedMap& dict, std::string_view name, Boxed value) {
  // The comparison must come before Set: existing points at the stored value, which Set
  // overwrites, and value is moved from there.
  if (const Boxed* existing = dict.Find(name); existing && *existing == value) return false;
  dict.Set(name, std::move(value));
  return true;
}

void LinqUtility::UpsertPrimaryValue(BoxedMap& dict, std::string_view name, Boxed value) {
  dict.Set(name, std::move(value));
}

void LinqUtility::UpsertPrimaryValue(BoxedMap& dict, std::string_view name,
                                     const Service::Tracking::ValueObject& value) {
  dict.Set(name, Boxed(value.Value()));
}

void LinqUtility::UpsertPrimaryValue(Service::Tracking::TrackingParams& dict, std::string_view name,
                                     Service::Tracking::TrackingValue value) {
  dict.Set(name, value.PrimaryValue());
}

void LinqUtility::AddRange(StringMap& collection, const std::vector<std::string>& items) {
  // Testing i + 1 rather than size() - 1 keeps an empty list from wrapping around; {"a", "1", "b"}
  // sets only "a".
  for (std::size_t i = 0; i + 1 < items.size(); i += 2) collection.Set(items[i], items[i + 1]);
}

void LinqUtility::AddRange(StringMap& collection, const StringMap& items) { Upsert(collection, items); }

OrderedMap<std::string, std::optional<std::string>> LinqUtility::Convert(const BoxedMap& dict) {
  OrderedMap<std::string, std::optional<std::string>> out;
  for (const auto& [key, value] : dict) out.Set(key, value.ToText());
  return out;
}

StringMap LinqUtility::ToDictStringString(const BoxedMap& dict) {
  StringMap out;
  // After this a null and a real text "null" look the same; Convert keeps them apart.
  for (const auto& [key, value] : dict) out.Set(key, value.ToText().value_or("null"));
  return out;
}

std::vector<std::string> LinqUtility::SplitIntoChunks(std::string_view source, int chunkSize) {
  if (chunkSize <= 0) throw std::invalid_argument("Chunk size must be greater than zero. (Parameter 'chunkSize')");
  std::vector<std::string> chunks;
  std::size_t start = 0;
  int units = 0;
  for (std::size_t i = 0; i < source.size();) {
    Utf8CodePoint cp = Utf8Text::At(source, i);
    const int width = cp.units;
    const std::size_t bytes = cp.bytes;
    // Cuts before the code point that would not fit: with chunkSize 3, "ab😀c" gives "ab" and "😀c",
    // as the emoji counts 2 units. The units > 0 test lets a code point wider than the chunk
    // through and prevents empty pieces.
    if (units > 0 && units + width > chunkSize) {
      chunks.emplace_back(source.substr(start, i - start));
      start = i;
      units = 0;
    }
    units += width;
    i += bytes;
  }
  if (start < source.size()) chunks.emplace_back(source.substr(start));
  return chunks;
}

std::vector<std::string> LinqUtility::SplitBy(std::string_view source, std::string_view sep) {
  std::vector<std::string> pieces;
  // An empty separator is found at every position without moving start, so the loop below would
  // never end.
  if (sep.empty()) {
    pieces.push_back(RemoveBlanks(source));
    return pieces;
  }
  std::size_t start = 0;
  for (std::size_t at = source.find(sep); at != std::string_view::npos; at = source.find(sep, start)) {
    pieces.push_back(RemoveBlanks(source.substr(start, at - start)));
    start = at + sep.size();
  }
  // The text after the last separator, empty when the source ends with one: "a b,c," gives "ab",
  // "c" and "".
  pieces.push_back(RemoveBlanks(source.substr(start)));
  return pieces;
}

float LinqUtility::CastToFloat(std::string_view src) {
  std::optional<float> value = NumberText::ParseFloat(src);
  if (!value) throw std::invalid_argument("The input string '" + std::string(src) + "' was not in a correct format.");
  return *value;
}

float LinqUtility::CastToFloat(std::string_view src, float defaultValue) {
  try {
    // With one argument this picks the throwing overload, not itself.
    return CastToFloat(src);
  } catch (const std::exception& e) {
    Engine::Log::Error("LinqUtility->CastFrom: src=" + std::string(src) +
                       ", defaultValue=" + NumberText::Format(defaultValue) + ", e=" + e.what());
    Engine::Log::Exception(e, "LinqUtility.CastToFloat");
    return defaultValue;
  }
}

std::string LinqUtility::ToJsonString(const Boxed& obj) { return Engine::Json::Dump(obj.ToJson()); }

}  // namespace Shared::Utils
