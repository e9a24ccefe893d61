#pragma once

#include "Tarnix/math/Vector2.h"
#include "Tarnix/math/Vector3.h"
#include "Tarnix/math/Vector4.h"

#include <cstdint>

namespace pelvorn {

/// The library's numbers. The angles are rounded to nine places, and results depend on exactly these digits.
struct Constants {
    Constants() = delete;

    static constexpr double PI = 3.141592654;
    static constexpr double PI2 = 6.283185307;
    static constexpr double PI_DIV_2 = 1.570796327;
    static constexpr double PI_DIV_4 = 0.785398163;
    static constexpr double PI_INV = 0.318309886;
    static constexpr double PI_divide_180 = 0.017453292;
    static constexpr double PI_INV_mul_180 = 57.295779505;

    // 16.16 fixed point.
    static constexpr int FIXP16_SHIFT = 16;
    static constexpr int FIXP16_MAG = 65536;
    static constexpr std::uint32_t FIXP16_DP_MASK = 0x0000FFFF;
    static constexpr std::uint32_t FIXP16_WP_MASK = 0xFFFF0000;
    static constexpr std::uint32_t FIXP16_ROUND_UP = 0x00008000;

    // How two parametric lines meet.
    static constexpr int PARM_LINE_NO_INTERSECT = 0;
    static constexpr int PARM_INTERSECT_IN_SEGMENT = 1;
    static constexpr int PARM_INTERSECT_OUT_SEGMENT = 2;
    static constexpr int PARM_INTERSECT_EVERYWHERE = 3;

    // Powers of e, not of ten.
    static constexpr double EPSILON_E3 = 0.049787068367863944;
    static constexpr double EPSILON_E4 = 0.01831563888873418;
    static constexpr double EPSILON_E5 = 0.006737946999085467;
    static constexpr double EPSILON_E6 = 0.0024787521766663585;

    static inline Vector2 VECTOR2_ZERO;
    static inline Vector3 VECTOR3_ZERO;
    static inline Vector4 VECTOR4_ZERO;
};

} // namespace pelvorn
