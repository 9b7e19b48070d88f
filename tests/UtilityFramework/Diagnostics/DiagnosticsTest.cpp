/*
 * Exercises the stopwatch table, the debug shape helpers, the coloured logger and the inspector
 * attribute values. Shape calls append to a shared DebugDrawing list and log calls to the
 * fixture's log, so the tests check results by position and count. The logger keeps a static
 * palette: a class takes the next colour when it first needs one and keeps it from then on.
 * Because of that state, the order of log calls within a test is part of what is being checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Rendering/Debug.h"
#include "Platform/Engine/SceneObject.h"
#include "Support/EngineFixture.h"
#include "UtilityFramework/Attributes/ButtonMethodAttribute.h"
#include "UtilityFramework/Attributes/ConditionalFieldAttribute.h"
#include "UtilityFramework/Diagnostics/DebugShapeDrawer.h"
#include "UtilityFramework/Diagnostics/Logger.h"
#include "UtilityFramework/Diagnostics/SpeedTester.h"

namespace DiagnosticsTestTypes {

// Logs with a sender typed as the base class, so the class shown in the line has to come from the
// object's runtime name and not from the static type.
class BaseSender : public Engine::INamedObject {
  ENGINE_NAMED_TYPE("Game.BaseSender")
 public:
  void Report() const { Logger::Log(this, "from the base"); }
};
class DerivedSender : public BaseSender {
  ENGINE_NAMED_TYPE("Game.DerivedSender")
};
// Supplies its name through a static constant instead of INamedObject, covering the logger's other
// way of naming a sender. Each instantiation is a distinct type with the same full name.
template <int N>
struct Numbered {
  static constexpr std::string_view kFullName = "Game.Numbered";
};

}  // namespace DiagnosticsTestTypes

namespace {

using namespace DiagnosticsTestTypes;
using Engine::Color;
using Engine::DebugDrawing;
using Engine::DebugShapeKind;
using Engine::Vector3;

class DiagnosticsTest : public TestSupport::EngineTest {
 protected:
  // The palette index and colour cache are static, so they are reset on both sides: before, to
  // start from the first colour, and after, to leave nothing to other suites.
  void SetUp() override { Logger::Reset(); }
  void TearDown() override { Logger::Reset(); }
};

TEST_F(DiagnosticsTest, SpeedTesterKeepsOneStopwatchPerId) {
  // Ending an unknown id must be harmless and must not create an entry.
  SpeedTester::EndTest("never started");
  EXPECT_TRUE(SpeedTester::Tests().empty());
  SpeedTester::StartTest("load");
  Step(3);
  SpeedTester::StartTest("load");  // the second start replaces the first
  ASSERT_EQ(SpeedTester::Tests().size(), 1u);
  // Near zero shows that the time from the three steps before the restart was discarded.
  EXPECT_NEAR(SpeedTester::Tests().at("load").timer.ElapsedMilliseconds(), 0.0, 1e-6);
  Step(6, 0.5f);
  EXPECT_GT(SpeedTester::Tests().at("load").timer.ElapsedMilliseconds(), 0.0);
  SpeedTester::EndTest("load");
  EXPECT_TRUE(SpeedTester::Tests().empty());
}

TEST_F(DiagnosticsTest, ShapesDrawWhiteForNoColour) {
  // A zero direction cannot be normalised, so both arrow helpers draw nothing.
  DebugShapeDrawer::DrawArrow({1, 2, 3}, {}, 2.0f);
  DebugShapeDrawer::DrawArrowEnd({1, 2, 3}, {}, Color::red());
  EXPECT_TRUE(DebugDrawing::shapes().empty());

  DebugShapeDrawer::DrawArrow({1, 2, 3}, {0, 0, 5}, 2.0f);
  ASSERT_EQ(DebugDrawing::shapes().size(), 1u);
  const Engine::DebugShape& arrow = DebugDrawing::shapes()[0];
  EXPECT_EQ(arrow.kind, DebugShapeKind::Ray);
  EXPECT_EQ(arrow.color, Color::white());
  // The direction gives only the heading and the length comes from the argument: (0, 0, 5) becomes
  // (0, 0, 1), times 2, added to (1, 2, 3), which gives (1, 2, 5).
  EXPECT_EQ(arrow.end, (Vector3{1, 2, 5}));

  DebugDrawing::Clear();
  DebugShapeDrawer::DrawCross({0, 0, 0}, 2.0f, Color::red());
  DebugShapeDrawer::DrawPoint({0, 0, 0});
  DebugShapeDrawer::DrawRectangle(Vector3{0, 0, 0}, Vector3{2, 4, 6});
  DebugShapeDrawer::DrawCube({0, 0, 0}, Color::clear(), {2, 4, 6});
  DebugShapeDrawer::DrawRectangle(Engine::Rect{0, 0, 1, 1}, Color::red());
  DebugShapeDrawer::DrawBoundsMarker({}, Color::red());
  const auto& shapes = DebugDrawing::shapes();
  // The list is in call order: the cross fills 0 to 1, the point 2 to 16 and the first rectangle
  // 17 to 20. The last three calls share 21 to 24, starting with the cube. The index checks below
  // rely on this layout.
  ASSERT_EQ(shapes.size(), 2u + 15u + 4u + 4u);
  EXPECT_EQ(shapes[0].color, Color::red());
  // A size of 2 reaches 1 to each side of the centre, so the strokes start at -1.
  EXPECT_EQ(shapes[0].start, (Vector3{-1, -1, 0}));
  EXPECT_EQ(shapes[1].start, (Vector3{-1, 1, 0}));
  for (std::size_t i = 2; i < 21; ++i) EXPECT_EQ(shapes[i].color, Color::white()) << i;
  // Half of the size (2, 4, 6) is (1, 2, 3), which gives the corner.
  EXPECT_EQ(shapes[17].start, (Vector3{1, 2, 3}));  // the rectangle's first corner, on the +z face
  EXPECT_EQ(shapes[17].end, (Vector3{-1, 2, 3}));
  EXPECT_EQ(shapes[21].color, Color::clear());  // a cube keeps the colour it is given
}

TEST_F(DiagnosticsTest, RaysAndMarkers) {
  DebugShapeDrawer::DrawRay(Engine::Ray({0, 1, 0}, {0, 0, 2}), 3.0f, {}, 1.5f, false);
  DebugShapeDrawer::DrawArrowEnd({0, 0, 0}, {0, 0, 1}, Color::green(), 0.5f, 90.0f);
  Engine::SceneObject* holder = Engine::SceneObject::Create("holder");
  holder->transform().SetPosition({5, 0, 0});
  DebugShapeDrawer::DrawMarkerCube(holder->transform(), {0, 1, 0}, {1, 1, 1}, true);
  const auto& shapes = DebugDrawing::shapes();
  ASSERT_EQ(shapes.size(), 1u + 4u + 1u);
  // The direction (0, 0, 2) is normalised before the length 3 is applied, so z ends at 3 and not
  // 6.
  EXPECT_EQ(shapes[0].end, (Vector3{0, 1, 3}));
  EXPECT_FALSE(shapes[0].depthTest);
  EXPECT_FLOAT_EQ(shapes[0].duration, 1.5f);
  EXPECT_EQ(shapes[0].color, Color::white());
  for (std::size_t i = 1; i < 5; ++i) {
    // The four head lines start at the tip, which is the origin plus the direction.
    EXPECT_EQ(shapes[i].start, (Vector3{0, 0, 1}));
    EXPECT_EQ(shapes[i].color, Color::green());
    // Turned a right angle from straight back: sideways, half a unit long.
    EXPECT_NEAR((shapes[i].end - shapes[i].start).magnitude(), 0.5f, 1e-5f);
    EXPECT_NEAR(shapes[i].end.z, 1.0f, 1e-5f);
  }
  EXPECT_EQ(shapes[5].kind, DebugShapeKind::WireCube);
  // The cube keeps its local centre and the holder's offset travels in the matrix; only the two
  // combined give (5, 1, 0).
  EXPECT_EQ(shapes[5].start, (Vector3{0, 1, 0}));
  EXPECT_EQ(shapes[5].matrix.MultiplyPoint3x4(shapes[5].start), (Vector3{5, 1, 0}));
}

TEST_F(DiagnosticsTest, LoggerPaletteFollowsTheOrderClassesFirstLog) {
  const Numbered<0> n0;
  const Numbered<1> n1;
  DerivedSender derived;
  derived.Report();  // a line from the base class names the subclass
  BaseSender base;
  Logger::Log(&base, "hello");
  Logger::Log(&base, "again");
  Logger::Log(&n0, "third class", nullptr);
  const auto entries = log().Entries(Engine::LogType::Log);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].text, "<color=#00CED1><b>[DerivedSender] [Log]</b> from the base</color>");
  EXPECT_EQ(entries[1].text, "<color=#00FFFF><b>[BaseSender] [Log]</b> hello</color>");
  // The expected text reuses the opening of the previous line, so it also checks that a second log
  // from the same class keeps its colour.
  EXPECT_EQ(entries[2].text, entries[1].text.substr(0, entries[1].text.find("</b>")) + "</b> again</color>");
  EXPECT_EQ(entries[3].text, "<color=#20B2AA><b>[Numbered] [Log]</b> third class</color>");
  EXPECT_EQ(Logger::NextColorIndex(), 3);

  // The fifteenth class shares the first colour.
  for (int i = 3; i < 14; ++i) Logger::GetColorForType("Game.Filler" + std::to_string(i));
  EXPECT_EQ(Logger::NextColorIndex(), 0);
  EXPECT_EQ(Logger::GetColorForType("Game.Fifteenth"), "#00CED1");
  (void)n1;
}

TEST_F(DiagnosticsTest, LoggerColoursLevelsAndAssertions) {
  BaseSender base;
  // An explicit colour bypasses the palette: nothing is cached and the next index stays at 0.
  Logger::Log(&base, "tinted", nullptr, Color(1, 0, 0, 1));
  EXPECT_TRUE(Logger::TypeColorCache().empty());
  EXPECT_EQ(Logger::NextColorIndex(), 0);
  // Writes no line, yet still claims a palette slot for the sender's class, so the index moves to
  // 1.
  Logger::LogAssertion(&base, "ignored");
  EXPECT_EQ(Logger::NextColorIndex(), 1);
  Logger::LogAssertion("ignored too");
  Logger::LogWarning(&base, "careful");
  Logger::LogError(&base, "broken");
  Logger::Log("plain");
  Logger::LogWarning("plain warning");
  Logger::LogError("plain error");
  const auto entries = log().Entries();
  // One tinted line, two from the sender and three plain ones; the two assertions add none.
  ASSERT_EQ(entries.size(), 6u);
  EXPECT_EQ(entries[0].text, "<color=#FF0000><b>[BaseSender] [Log]</b> tinted</color>");
  EXPECT_EQ(entries[1].type, Engine::LogType::Warning);
  EXPECT_EQ(entries[1].text, "<color=#FFA500><b>[BaseSender] [LogWarning]</b> careful</color>");
  EXPECT_EQ(entries[2].type, Engine::LogType::Error);
  EXPECT_EQ(entries[2].text, "<color=#FF0000><b>[BaseSender] [LogError]</b> broken</color>");
  // Without a sender the class reads as Static, with a fixed colour that is not drawn from the
  // palette.
  EXPECT_EQ(entries[3].text, "<color=#00BFFF><b>[Static] [Log]</b> plain</color>");
  EXPECT_EQ(entries[4].text, "<color=#FFA500><b>[Static] [LogWarning]</b> plain warning</color>");
  EXPECT_EQ(entries[5].text, "<color=#FF0000><b>[Static] [LogError]</b> plain error</color>");
}

TEST_F(DiagnosticsTest, PrintColorMapping) {
  Logger::PrintColorMapping();
  // With no class registered, only the heading is printed.
  ASSERT_EQ(log().Entries().size(), 1u);
  EXPECT_EQ(log().Entries()[0].text, "<b>\U0001F50D [Logger] Class \u2192 Color Mapping Preview</b>");
  log().Clear();
  Logger::GetColorForType("Game.First");
  Logger::GetColorForType("Other.Second");
  Logger::PrintColorMapping();
  const auto entries = log().Entries();
  ASSERT_EQ(entries.size(), 3u);
  // Lines follow registration order and show only the part of the name after the last dot.
  EXPECT_EQ(entries[1].text, "<color=#00CED1>[First] \u2192 #00CED1</color>");
  EXPECT_EQ(entries[2].text, "<color=#00FFFF>[Second] \u2192 #00FFFF</color>");
}

TEST_F(DiagnosticsTest, LoggerMacrosRunOnlyInTheDevelopmentLogBuild) {
  int evaluated = 0;
  auto message = [&] {
    ++evaluated;
    return std::string("counted");
  };
  LOGGER_LOG(message());
  LOGGER_LOG_WARNING(message());
  LOGGER_PRINT_COLOR_MAPPING();
  // The test holds in either build. When enabled, there are three entries: two messages and the
  // mapping heading. When disabled, the arguments must not even be evaluated, so callers may pass
  // costly expressions.
  if constexpr (Logger::kEnabled) {
    EXPECT_EQ(evaluated, 2);
    EXPECT_EQ(log().Entries().size(), 3u);
  } else {
    EXPECT_EQ(evaluated, 0);
    EXPECT_TRUE(log().Entries().empty());
  }
}

TEST(InspectorAttributesTest, HoldTheirValues) {
  const ConditionalFieldAttribute conditional("mode", true, {"fast", 3, true, nullptr});
  EXPECT_EQ(conditional.fieldToCheck, "mode");
  EXPECT_TRUE(conditional.inverse);
  // Values are stored as upper-case text so that mixed types can be compared as strings; null
  // becomes an empty string.
  EXPECT_EQ(conditional.compareValues, (std::vector<std::string>{"FAST", "3", "TRUE", ""}));
  EXPECT_EQ(ButtonMethodAttribute().drawOrder, ButtonMethodAttribute::EDrawOrder::AfterInspector);
  EXPECT_EQ(static_cast<int>(ButtonMethodAttribute::EDrawOrder::BeforeInspector), 0);
}

}  // namespace
