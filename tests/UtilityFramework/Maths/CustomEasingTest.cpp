/*
 * Checks the easing curves in two ways: rules that hold for each family, run over a table of
 * function pointers, and single values that can be worked out by hand. The curves are plain
 * functions from progress to eased progress and keep no state, so a new family joins the shared
 * checks by adding one row to the table.
 */
#include "UtilityFramework/Maths/CustomEasing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Curve = float (*)(float);
using E = CustomEasing;

// The three curves share one signature, which lets one loop test every family.
struct Family {
  std::string name;
  Curve in, out, inOut;
};

const Family kFamilies[] = {
    {"Quadratic", E::Quadratic::In, E::Quadratic::Out, E::Quadratic::InOut},
    {"Cubic", E::Cubic::In, E::Cubic::Out, E::Cubic::InOut},
    {"Quartic", E::Quartic::In, E::Quartic::Out, E::Quartic::InOut},
    {"Quintic", E::Quintic::In, E::Quintic::Out, E::Quintic::InOut},
    {"Sinusoidal", E::Sinusoidal::In, E::Sinusoidal::Out, E::Sinusoidal::InOut},
    {"Exponential", E::Exponential::In, E::Exponential::Out, E::Exponential::InOut},
    {"Circular", E::Circular::In, E::Circular::Out, E::Circular::InOut},
    {"Elastic", E::Elastic::In, E::Elastic::Out, E::Elastic::InOut},
    {"Back", E::Back::In, E::Back::Out, E::Back::InOut},
    {"Bounce", E::Bounce::In, E::Bounce::Out, E::Bounce::InOut},
};

TEST(CustomEasingTest, EveryCurveRunsFromZeroToOneAndInOutIsHalfwayAtTheMiddle) {
  // Only the ends, the middle and the mirror rule are checked here, since values in between may
  // leave the range 0 to 1, as those of Back do.
  for (const auto& f : kFamilies) {
    SCOPED_TRACE(f.name);
    // Elastic InOut has no end-point cases: its ends are within 2^-10 of the targets.
    const float tol = f.name == "Elastic" ? 1e-3f : 1e-5f;
    EXPECT_NEAR(f.in(0), 0.0f, 1e-5f);
    EXPECT_NEAR(f.in(1), 1.0f, 1e-5f);
    EXPECT_NEAR(f.out(0), 0.0f, 1e-5f);
    EXPECT_NEAR(f.out(1), 1.0f, 1e-5f);
    EXPECT_NEAR(f.inOut(0), 0.0f, tol);
    EXPECT_NEAR(f.inOut(1), 1.0f, tol);
    EXPECT_NEAR(f.inOut(0.5f), 0.5f, 1e-5f);
    // In and Out mirror each other.
    EXPECT_NEAR(f.in(0.3f), 1.0f - f.out(0.7f), 1e-5f);
  }
}

TEST(CustomEasingTest, KnownValues) {
  struct Case {
    std::string name;
    float actual, expected;
  };
  // Examples: quadratic in-out is 2 x 0.25^2 = 0.125 in the first half and 1 - 2 x 0.25^2 = 0.875
  // in the second. Circular in at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and the first bounce arc is
  // 7.5625 x 0.2^2 = 0.3025. A Bezier control value of 0.5 gives the straight line, so 0.3 maps to
  // itself.
  const Case cases[] = {
      {"linear", E::Linear(0.3f), 0.3f},
      {"quadratic in", E::Quadratic::In(0.5f), 0.25f},
      {"quadratic out", E::Quadratic::Out(0.5f), 0.75f},
      {"quadratic in-out, first half", E::Quadratic::InOut(0.25f), 0.125f},
      {"quadratic in-out, second half", E::Quadratic::InOut(0.75f), 0.875f},
      {"cubic out", E::Cubic::Out(0.5f), 0.875f},
      {"quartic in-out", E::Quartic::InOut(0.25f), 0.03125f},
      {"quintic in", E::Quintic::In(0.5f), 0.03125f},
      {"exponential in", E::Exponential::In(0.5f), 0.03125f},
      {"exponential out", E::Exponential::Out(0.5f), 0.96875f},
      {"circular in", E::Circular::In(0.6f), 0.2f},
      {"back in undershoots", E::Back::In(0.5f), -0.0876975f},
      {"back out overshoots", E::Back::Out(0.5f), 1.0876975f},
      {"bounce out, first arc", E::Bounce::Out(0.2f), 0.3025f},
      {"bounce out, last arc", E::Bounce::Out(0.95f), 0.9845312f},
      {"elastic out", E::Elastic::Out(0.1f), 1.0f},
      {"bezier", E::Quadratic::Bezier(0.5f, 1.0f), 0.75f},
      {"bezier, straight", E::Quadratic::Bezier(0.3f, 0.5f), 0.3f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.actual, c.expected, 1e-5f);
  }
}

}  // namespace
