// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target over the whole evaluation pass.
//
// The first byte chooses the pass's setting: bits 0 to 2 the mode and the
// angle unit (fuzz/SettingBits.h), bit 3 whether the texts of the variable
// fields a to d follow, each as a length byte (taken modulo 32) and that many
// bytes. The rest is the text of the input field. So a seed file that starts
// with the digit "0" or "1" is a readable expression.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Evaluation.h"
#include "fuzz/SettingBits.h"
#include "numeric/Faults.h"
#include "numeric/NumberText.h"
#include "testsupport/SameOutcome.h"

namespace zahlbrett {
namespace {

struct FuzzPass {
    Mode mode = Mode::Math;
    PassInputs inputs;
    std::string_view text;
};

// Takes the next field of up to 31 bytes off the front of `rest`.
std::string_view TakeField(std::string_view& rest) {
    if (rest.empty())
        return {};
    const std::size_t length =
        std::min<std::size_t>(static_cast<unsigned char>(rest[0]) % 32, rest.size() - 1);
    const std::string_view field = rest.substr(1, length);
    rest.remove_prefix(1 + length);
    return field;
}

// A variable field reads as the window reads it; a text that faults leaves
// the variable at 0, as the window keeps the old value.
Extended VariableValue(std::string_view text) {
    try {
        return ReadNumber(text);
    } catch (const EMathError&) {
        return 0;
    }
}

FuzzPass Decode(std::string_view input) {
    FuzzPass pass;
    const auto setting = static_cast<unsigned char>(input[0]);
    input.remove_prefix(1);
    const SettingBits bits = DecodeSettingBits(setting);
    pass.mode = bits.mode;
    pass.inputs.unit = bits.unit;
    if ((setting & 8) != 0) {
        Variables& v = pass.inputs.variables;
        for (Extended* variable : {&v.a, &v.b, &v.c, &v.d})
            *variable = VariableValue(TakeField(input));
    }
    pass.text = input;
    return pass;
}

}  // namespace
}  // namespace zahlbrett

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zahlbrett;
    if (size == 0)
        return 0;
    const FuzzPass pass = Decode({reinterpret_cast<const char*>(data), size});

    // A pass keeps nothing: the same input must give the same outcome again,
    // also after whatever the first pass left in the floating-point unit.
    const PassOutcome first = EvaluatePass(pass.text, pass.mode, pass.inputs);
    const PassOutcome second = EvaluatePass(pass.text, pass.mode, pass.inputs);
    if (!SameOutcome(first, second))
        __builtin_trap();

    // The notes lie in the text, none past its end: the causes first, then
    // what changed the value, then the harmless skips, the last two each in
    // text order.
    std::size_t previous = 0;
    NoteWeight group = NoteWeight::Cause;
    for (const Note& note : first.notes.Kept()) {
        if (note.length == 0 || note.offset + note.length > pass.text.size())
            __builtin_trap();
        const NoteWeight weight = WeightOf(note.kind);
        if (weight < group)
            __builtin_trap();
        if (weight != group)
            previous = 0;
        group = weight;
        if (weight == NoteWeight::Cause)
            continue;
        if (note.offset < previous)
            __builtin_trap();
        previous = note.offset;
    }

    if (first.kind == PassOutcome::Kind::Value) {
        // No operation of the calculator gives a NaN: invalid ones fault.
        if (IsNaN(first.value))
            __builtin_trap();
        char shown[kMaxNumberTextLength];
        if (FormatNumber(first.value, '.', shown) > kMaxNumberTextLength)
            __builtin_trap();
    }
    return 0;
}
