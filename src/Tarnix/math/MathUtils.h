#pragma once

#include "Tarnix/math/Constants.h"

#include <array>

namespace pelvorn {

/// Quick trigonometry in degrees, and small scalar functions.
class MathUtils {
public:
    MathUtils() = delete;

    /// By whole degree, 0 to 360; all zero until `tablesInit`.
    static inline std::array<double, 361> sinTable{};
    static inline std::array<double, 361> cosTable{};

    static void tablesInit();

    /// Table look-ups: `a` is cut to a whole degree.
    static double fsin(double a) { return sinTable[tableIndex(a)]; }
    static double fcos(double a) { return cosTable[tableIndex(a)]; }

    /// Two terms of the series: close only within a few tens of degrees of 0.
    static double fastSin(double x);
    static double fastCos(double x);

    static constexpr double degToRad(double ang) { return ang * Constants::PI_divide_180; }
    static constexpr double radToDeg(double rads) { return rads * Constants::PI_INV_mul_180; }
    /// The direction of the point, in radians and in degrees.
    static double getRad(double x, double y);
    static double getAngle(double x, double y) { return radToDeg(getRad(x, y)); }

    /// 1 when the two are closer than `EPSILON_E3`, else 0.
    static constexpr double fcmp(double a, double b) { return fabs(a - b) < Constants::EPSILON_E3 ? 1 : 0; }
    static constexpr double fabs(double a) { return a < 0 ? -a : a; }
    static constexpr double min(double a, double b) { return a < b ? a : b; }
    static constexpr double max(double a, double b) { return a > b ? a : b; }
    static constexpr std::array<double, 2> swap(double a, double b) { return {b, a}; }

private:
    static constexpr double DIV_360 = 1.0 / 360;

    static std::size_t tableIndex(double degrees);
};

} // namespace pelvorn
