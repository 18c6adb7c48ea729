// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The golden corpus: evaluates every text of a corpus file in both modes and
// all three angle units and compares each outcome, its kind and the ten
// bytes of its value (or its fault), with a file of expected outcomes that
// an earlier build wrote. It needs nothing but the engine and the files, so
// the same program runs under an emulator or on another system, where it
// shows whether a port computes the same bits.
//
//   golden_corpus CORPUS EXPECTED          compare: lists every outcome that
//                                          differs, fails if one does
//   golden_corpus --write CORPUS EXPECTED  write this build's outcomes

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Evaluation.h"
#include "numeric/Extended.h"
#include "numeric/Fpu.h"
#include "numeric/Unit.h"

namespace {

using namespace zahlbrett;

struct Setting {
    Mode mode;
    AngleUnit unit;
    const char* name;
};

// The order of the fields in a line of the expected file.
constexpr std::array<Setting, 6> kSettings = {{
    {Mode::Math, AngleUnit::Degrees, "math deg"},
    {Mode::Math, AngleUnit::Radians, "math rad"},
    {Mode::Math, AngleUnit::Gradians, "math grad"},
    {Mode::Pocket, AngleUnit::Degrees, "pocket deg"},
    {Mode::Pocket, AngleUnit::Radians, "pocket rad"},
    {Mode::Pocket, AngleUnit::Gradians, "pocket grad"},
}};

// One outcome as a field: "V", "E" (Error) or "F" (Fehler) and the value's
// ten bytes in memory order, in hex; or "!" and the fault's letter.
std::string Field(const PassOutcome& outcome) {
    if (outcome.kind == PassOutcome::Kind::Fault) {
        static constexpr std::array<char, 4> kFaultLetters = {'I', 'Z', 'O', 'U'};
        return {'!', kFaultLetters[static_cast<std::size_t>(outcome.fault)]};
    }
    static constexpr std::array<char, 3> kKindLetters = {'V', 'E', 'F'};
    std::string field(1, kKindLetters[static_cast<std::size_t>(outcome.kind)]);
    unsigned char bytes[10];
    fpu::StoreTenBytes(outcome.value, bytes);
    for (const unsigned char byte : bytes) {
        static constexpr std::string_view kHex = "0123456789abcdef";
        field += kHex[byte >> 4];
        field += kHex[byte & 0xf];
    }
    return field;
}

std::vector<std::string> Lines(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "golden_corpus: cannot read " << path << "\n";
        std::exit(2);
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::array<std::string, kSettings.size()> Outcomes(const std::string& text) {
    std::array<std::string, kSettings.size()> fields;
    for (std::size_t s = 0; s < kSettings.size(); ++s)
        fields[s] = Field(
            EvaluatePass(text, kSettings[s].mode, {.unit = kSettings[s].unit, .variables = {}}));
    return fields;
}

int Write(const std::vector<std::string>& corpus, const char* expectedPath) {
    std::ofstream out(expectedPath, std::ios::binary);
    for (const std::string& text : corpus) {
        const auto fields = Outcomes(text);
        for (std::size_t s = 0; s < fields.size(); ++s)
            out << (s == 0 ? "" : " ") << fields[s];
        out << "\n";
    }
    return out ? 0 : 2;
}

int Compare(const std::vector<std::string>& corpus, const std::vector<std::string>& expected) {
    if (corpus.size() != expected.size()) {
        std::cerr << "golden_corpus: " << corpus.size() << " texts but " << expected.size()
                  << " lines of expected outcomes\n";
        return 1;
    }
    long differing = 0;
    for (std::size_t i = 0; i < corpus.size(); ++i) {
        const auto fields = Outcomes(corpus[i]);
        std::string line;
        for (std::size_t s = 0; s < fields.size(); ++s)
            line += (s == 0 ? "" : " ") + fields[s];
        if (line == expected[i])
            continue;
        ++differing;
        std::cout << "line " << i + 1 << ": " << corpus[i] << "\n  expected " << expected[i]
                  << "\n  this     " << line << "\n";
    }
    std::cout << differing << " of " << corpus.size() << " texts differ\n";
    return differing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool write = argc == 4 && std::string_view(argv[1]) == "--write";
    if (argc != 3 && !write) {
        std::cerr << "usage: golden_corpus [--write] CORPUS EXPECTED\n";
        return 2;
    }
    fpu::ResetEnvironment();
    const std::vector<std::string> corpus = Lines(argv[write ? 2 : 1]);
    if (write)
        return Write(corpus, argv[3]);
    return Compare(corpus, Lines(argv[2]));
}
