#include "Tarnix/math/MathUtils.h"

#include "platform/Numbers.h"

#include <cmath>

namespace pelvorn {

void MathUtils::tablesInit() {
    for (std::size_t degree = 0; degree < sinTable.size(); ++degree) {
        const double radians = degToRad(static_cast<double>(degree));
        sinTable[degree] = std::sin(radians);
        cosTable[degree] = std::cos(radians);
    }
}

double MathUtils::fastSin(double x) {
    constexpr double ONE_SIXTH = 0.166666666;
    const double r = degToRad(x);
    return r - r * r * r * ONE_SIXTH;
}

double MathUtils::fastCos(double x) {
    const double r = degToRad(x);
    return 1 - r * r * 0.5;
}

double MathUtils::getRad(double x, double y) {
    return std::atan2(y, x);
}

std::size_t MathUtils::tableIndex(double degrees) {
    constexpr double FULL_TURN = 360;
    double a = toInt(degrees); // Kept as a real: the turns taken off the lowest int do not fit an int.
    if (a > FULL_TURN) {
        a -= std::trunc(a * DIV_360) * FULL_TURN;
    } else if (a < 0) {
        a -= std::trunc(a * DIV_360 - 1) * FULL_TURN;
    }
    return toInt<std::size_t>(a);
}

} // namespace pelvorn
