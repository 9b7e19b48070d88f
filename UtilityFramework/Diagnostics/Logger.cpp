/*
 * Builds one rich-text line from a colour, a short class name, an operation label and the message,
 * then passes it to the engine log at the matching level. Calls with a sender come in through the
 * functions ending in Line with the full class name, while calls with only a message show the
 * fixed name "Static". The full name is the key of the colour cache and the short name is only for
 * display, so two classes with the same short name still hold separate entries.
 */
#include "UtilityFramework/Diagnostics/Logger.h"

#include "Platform/Engine/Log.h"
#include "UtilityFramework/Extensions/ColorExtension.h"

namespace {

std::string Line(std::string_view color, std::string_view className, std::string_view method,
                 std::string_view message) {
  return "<color=" + std::string(color) + "><b>[" + std::string(className) + "] [" + std::string(method) + "]</b> " +
         std::string(message) + "</color>";
}

}  // namespace

Logger::Data& Logger::State() {
  static Data data;
  return data;
}

void Logger::Reset() { State() = Data{}; }

std::string Logger::GetColorForType(std::string_view classFullName) {
  Data& data = State();
  if (const std::string* color = data.cache.Find(classFullName)) return *color;
  std::string color(ColorPalette[static_cast<std::size_t>(data._nextColorIndex)]);
  data.cache.Set(std::string(classFullName), color);
  // Wraps round the 14 colours: after position 13 comes (13 + 1) % 14 = 0, so the fifteenth class
  // shares the first one's colour.
  data._nextColorIndex = (data._nextColorIndex + 1) % static_cast<int>(ColorPalette.size());
  return color;
}

void Logger::LogInfoLine(std::string_view classFullName, std::string_view message, Engine::Color c) {
  // A given colour bypasses GetColorForType, so such a line neither caches the class nor uses up a
  // palette position.
  const std::string color = ColorExtension::IsNoColor(c) ? GetColorForType(classFullName) : ColorExtension::ToHex(c);
  Engine::Log::Info(Line(color, Engine::ShortTypeName(classFullName), "Log", message));
}

void Logger::LogWarningLine(std::string_view classFullName, std::string_view message) {
  Engine::Log::Warning(Line("#FFA500", Engine::ShortTypeName(classFullName), "LogWarning", message));
}

void Logger::LogErrorLine(std::string_view classFullName, std::string_view message) {
  Engine::Log::Error(Line("#FF0000", Engine::ShortTypeName(classFullName), "LogError", message));
}

void Logger::Log(std::string_view message) { Engine::Log::Info(Line("#00BFFF", "Static", "Log", message)); }
void Logger::LogWarning(std::string_view message) {
  Engine::Log::Warning(Line("#FFA500", "Static", "LogWarning", message));
}
void Logger::LogError(std::string_view message) { Engine::Log::Error(Line("#FF0000", "Static", "LogError", message)); }

void Logger::PrintColorMapping() {
  Engine::Log::Info("<b>\U0001F50D [Logger] Class \u2192 Color Mapping Preview</b>");
  for (const auto& [className, color] : State().cache)
    Engine::Log::Info("<color=" + color + ">[" + std::string(Engine::ShortTypeName(className)) + "] \u2192 " + color +
                      "</color>");
}
