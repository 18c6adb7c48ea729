// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Evaluation.h"

namespace zahlbrett {

// The low three bits of a setting byte, as both fuzz targets read them:
// bit 0 the mode (1 mathematical, 0 pocket calculator), bits 1 and 2 the
// angle unit (0 degrees, 1 radians, 2 and 3 gradians).
struct SettingBits {
    Mode mode;
    AngleUnit unit;
};

inline SettingBits DecodeSettingBits(unsigned char bits) {
    constexpr AngleUnit kUnits[] = {AngleUnit::Degrees, AngleUnit::Radians, AngleUnit::Gradians,
                                    AngleUnit::Gradians};
    return {(bits & 1) != 0 ? Mode::Math : Mode::Pocket, kUnits[(bits >> 1) & 3]};
}

}  // namespace zahlbrett
