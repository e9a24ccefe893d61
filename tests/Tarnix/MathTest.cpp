/*
 * Pins down the numeric behaviour of the math helpers, inexact results included. The table tests
 * fill the tables first and then compare lookups with table entries; the vector tests chain calls
 * that change the vector in place and check the final components.
 */
#include "Tarnix/math/MathUtils.h"

#include <climits>
#include <cmath>

#include <gtest/gtest.h>

namespace pelvorn {
namespace {

TEST(MathUtils, TablesUseTheRoundedDegreeFactor) {
    MathUtils::tablesInit();
    EXPECT_NEAR(MathUtils::fsin(30), 0.49999998649, 1e-11);
    EXPECT_NEAR(MathUtils::fcos(180), -1, 1e-14);
    // An exact sine would be 0 here; the rounded factor leaves this small error.
    EXPECT_NEAR(MathUtils::fsin(360), -1.87e-7, 1e-9);
}

TEST(MathUtils, EveryAngleFindsItsTableEntry) {
    MathUtils::tablesInit();
    // Fractions are dropped, and negative angles take the remainder plus 360: -361 leaves -1 and
    // finds 359, -720 leaves 0 and finds 360. So 360 needs an entry of its own.
    const std::pair<double, int> cases[] = {{45.9, 45},  {390, 30},      {-330, 30},     {360, 360},
                                            {720, 0},    {-1, 359},      {-360, 360},    {-361, 359},
                                            {-720, 360}, {INT_MAX, 127}, {INT_MIN, 232}, {NAN, 0}};
    for (const auto& [degrees, entry] : cases) {
        EXPECT_EQ(MathUtils::fsin(degrees), MathUtils::sinTable[entry]) << degrees;
        EXPECT_EQ(MathUtils::fcos(degrees), MathUtils::cosTable[entry]) << degrees;
    }
}

TEST(MathUtils, SeriesAnglesAndTolerance) {
    EXPECT_NEAR(MathUtils::fastSin(30), 0.49967, 1e-5);
    EXPECT_NEAR(MathUtils::fastCos(60), 0.45169, 1e-5);
    EXPECT_NEAR(MathUtils::getAngle(0, 2), 90, 1e-6);
    // 1 means equal: the tolerance lies between 0.04 and 0.05.
    EXPECT_EQ(MathUtils::fcmp(1, 1.04), 1);
    EXPECT_EQ(MathUtils::fcmp(1, 1.05), 0);
}

TEST(Vector3, ChainsInPlaceAlsoWithItselfAsOperand) {
    Vector3 v(1, 2, 3);
    // Runs through (2, 4, 6), (1, 3, 5) and (2, 9, 20) to (1, 3, 10).
    v.addV(v).sub(1, 1, 1).mulV({2, 3, 4}).div(2, 3, 2);
    EXPECT_EQ(v, Vector3(1, 3, 10));
    EXPECT_EQ(v.sub2({5, 5, 5}, v), Vector3(4, 2, -5));
    // Goes a quarter of the way to the target: x moves from 4 towards 8 and gets 5.
    v.interpolate({8, 2, -1}, 0.25);
    EXPECT_EQ(v, Vector3(5, 2, -4));
}

TEST(Vector3, Geometry) {
    EXPECT_EQ(Vector3::cross({1, 2, 3}, {4, 5, 7}), Vector3(-1, 5, -3));
    EXPECT_EQ(Vector3::closestPointOnPlane({3, 7, 5}, {0, 2, 0}, {0, 1, 0}), Vector3(3, 2, 5));
    // The differences are 2, 3 and 6, and the root of 49 is 7.
    EXPECT_EQ(Vector3(1, 1, 1).distance({3, 4, 7}), 7);
    EXPECT_NEAR(Vector3(2, 0, 0).getAngle({0, 0, 3}), Constants::PI_DIV_2, 1e-9);
    EXPECT_EQ(Vector3(1, 0, 0).getAngle({}), 0);
    EXPECT_TRUE(std::isnan(Vector3().normalize().y));
}

TEST(Vector2, ChainsInPlace) {
    EXPECT_EQ(Vector2(1, 2).addV({5, 4}).subV({3, 2}).length(), 5);
    EXPECT_EQ(Vector2(0, -4).normalize().mulV({2, 6}).divV({1, 2}), Vector2(0, -3));
}

TEST(Vector4, IgnoresTheFourthComponentAndSetsItToOne) {
    EXPECT_EQ(Vector4(1, 2, 3, 5).scale(2), Vector4(2, 4, 6, 1));
    // The fourth divisor is 0 and must not matter.
    EXPECT_EQ(Vector4(2, 4, 6, 5).divV({2, 2, 2, 0}), Vector4(1, 2, 3, 1));
    EXPECT_EQ(Vector4(0, 3, 4, 9).length(), 5);
    EXPECT_EQ(Vector4(0, 0, 1).cross({1, 0, 0}), Vector4(0, 1, 0, 1));
}

} // namespace
} // namespace pelvorn
