// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: a sequence of edits, each evaluated by the incremental
// pass and by the full pass, which must end alike, bit for bit.
//
// The first byte chooses the start: bits 0 to 2 the mode and the angle unit
// (fuzz/SettingBits.h), bits 3 to 5 the checkpoint spacing. Then come edits,
// each an operation byte and its operands:
//   bits 0-1  0 insert, 1 delete, 2 replace, 3 change of setting;
//   bit 2     at the end of the text (else a position byte follows, a
//             fraction of the text's length);
//   insert and replace: a length byte (modulo 32) and that many bytes;
//   delete and replace: the count of bytes removed (low four bits of the
//             operation byte);
//   change of setting: a byte whose bits 0-2 set the mode and unit as above,
//             bits 3-5 choose a variable value, bits 6-7 its variable.
// So a seed that starts with "1" and goes on with "\x04" and a length byte
// types that text into the mathematical mode.
//
// At its end it prints how many passes replayed and how many replays
// stopped, so a run shows that the replay was exercised at all.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include "engine/IncrementalPass.h"
#include "fuzz/SettingBits.h"
#include "testsupport/SameOutcome.h"

namespace zahlbrett {
namespace {

constexpr std::size_t kSpacings[] = {1, 2, 3, 5, 8, 16, 64, 65536};

constexpr Extended kVariableValues[] = {
    0, -0.0L, 1, -3, 30, 1e4000L, 1e-4000L, std::numeric_limits<Extended>::infinity(),
};

// The input, read from the front; reads past its end give zeros.
class Reader {
public:
    explicit Reader(std::string_view input) : rest_(input) {}

    bool Empty() const { return rest_.empty(); }

    unsigned char Byte() {
        if (rest_.empty())
            return 0;
        const auto byte = static_cast<unsigned char>(rest_.front());
        rest_.remove_prefix(1);
        return byte;
    }

    std::string_view Bytes(std::size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

private:
    std::string_view rest_;
};

struct Setting {
    Mode mode = Mode::Math;
    PassInputs inputs;

    void Set(unsigned char bits) {
        const SettingBits setting = DecodeSettingBits(bits);
        mode = setting.mode;
        inputs.unit = setting.unit;
    }

    void Change(unsigned char bits) {
        Set(bits);
        Variables& v = inputs.variables;
        Extended* const variables[] = {&v.a, &v.b, &v.c, &v.d};
        *variables[bits >> 6] = kVariableValues[(bits >> 3) & 7];
    }
};

// The replays of the whole run, printed when it ends.
struct ReplayTally {
    std::size_t passes = 0;
    std::size_t replaying = 0;
    std::size_t stopped = 0;

    void Count(const PassWork& work) {
        ++passes;
        replaying += work.replaysStarted > 0;
        stopped += work.ReplaysStopped();
    }
    ~ReplayTally() {
        std::fprintf(stderr, "incremental passes: %zu, with a replay: %zu, replays stopped: %zu\n",
                     passes, replaying, stopped);
    }
};
ReplayTally tally;

// Applies the next edit to `text`; returns the first position it changes.
TextChange Edit(Reader& input, std::string& text, Setting& setting) {
    const unsigned char operation = input.Byte();
    const int kind = operation & 3;
    if (kind == 3) {
        setting.Change(input.Byte());
        return {text.size(), text.size()};
    }
    std::size_t position = text.size();
    if ((operation & 4) == 0)
        position = text.size() * input.Byte() / 256;
    const std::size_t removed = kind == 0 ? 0 : (operation >> 4);
    if ((operation & 4) != 0)
        position -= std::min(removed, position);
    const std::string_view inserted =
        kind == 1 ? std::string_view{} : input.Bytes(input.Byte() % 32);
    text.replace(position, removed, inserted);
    return {position, text.size() - position - inserted.size()};
}

}  // namespace
}  // namespace zahlbrett

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zahlbrett;
    Reader input({reinterpret_cast<const char*>(data), size});
    const unsigned char start = input.Byte();
    Setting setting;
    setting.Set(start);
    IncrementalPass pass(kSpacings[(start >> 3) & 7]);
    std::string text;
    while (!input.Empty()) {
        const TextChange change = Edit(input, text, setting);
        const PassOutcome incremental = pass.Evaluate(text, change, setting.mode, setting.inputs);
        if (!SameOutcome(incremental, EvaluatePass(text, setting.mode, setting.inputs)))
            __builtin_trap();
        tally.Count(pass.LastWork());
        // Between two edits, as many of the chains as the next byte says.
        for (unsigned chains = input.Byte() % 8; chains > 0 && pass.RecordChain(text); --chains) {
        }
    }
    return 0;
}
