// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Variables.h"
#include "numeric/Functions.h"

namespace zahlbrett {

// The table of names: every word that means something in an expression. The
// tokenizer's shortcuts and the window's function picker are derived from it.
// A new function also needs its FunctionId and its computation in
// numeric/Functions, and its name in the manual page and the help file (a
// test holds both to this table); docs/architecture.md has the whole recipe.

struct FunctionEntry {
    FunctionId id;
    std::string_view name;
    // max and min take further arguments after ";"; the picker offers the others.
    bool takesFurtherArguments = false;
};

inline constexpr auto kFunctions = std::to_array<FunctionEntry>({
    {FunctionId::Abs, "abs"},
    {FunctionId::Acos, "acos"},
    {FunctionId::Acosh, "acosh"},
    {FunctionId::Asin, "asin"},
    {FunctionId::Asinh, "asinh"},
    {FunctionId::Atan, "atan"},
    {FunctionId::Atanh, "atanh"},
    {FunctionId::Cos, "cos"},
    {FunctionId::Cosh, "cosh"},
    {FunctionId::Ln, "ln"},
    {FunctionId::Max, "max", true},
    {FunctionId::Min, "min", true},
    {FunctionId::Sin, "sin"},
    {FunctionId::Sinh, "sinh"},
    {FunctionId::Sqr, "sqr"},
    {FunctionId::Tan, "tan"},
    {FunctionId::Tanh, "tanh"},
});

// The variables a to d and two constants.
enum class ValueName : std::uint8_t { A, B, C, D, E, Pi };

inline constexpr std::array<std::string_view, 6> kValueNames = {
    kVariables[0].name, kVariables[1].name, kVariables[2].name, kVariables[3].name, "e", "pi"};
// The variables' value names stand first, in their order.
static_assert(static_cast<std::size_t>(ValueName::D) + 1 == kVariables.size());

namespace names_detail {
template <class Visit>
constexpr void ForEachName(Visit visit) {
    for (const FunctionEntry& entry : kFunctions)
        visit(entry.name);
    for (const std::string_view name : kValueNames)
        visit(name);
}
}  // namespace names_detail

// The table is indexed by FunctionId.
static_assert([] {
    for (std::size_t i = 0; i < kFunctions.size(); ++i)
        if (static_cast<std::size_t>(kFunctions[i].id) != i)
            return false;
    return true;
}());
static_assert(static_cast<std::size_t>(ValueName::Pi) + 1 == kValueNames.size());

// The length of the longest name: a longer word names nothing.
inline constexpr std::size_t kLongestName = [] {
    std::size_t longest = 0;
    names_detail::ForEachName(
        [&](std::string_view name) { longest = name.size() > longest ? name.size() : longest; });
    return longest;
}();

// Whether some name starts with a character: most unknown words are settled
// by this look.
inline constexpr std::array<bool, 256> kNameInitials = [] {
    std::array<bool, 256> initials{};
    names_detail::ForEachName(
        [&](std::string_view name) { initials[static_cast<unsigned char>(name.front())] = true; });
    return initials;
}();

// Exact, case-sensitive look-up of a whole word.
std::optional<FunctionId> FindFunction(std::string_view word);
std::optional<ValueName> FindValueName(std::string_view word);

// The name as the user types it ("sin").
constexpr std::string_view FunctionName(FunctionId id) {
    return kFunctions[static_cast<std::size_t>(id)].name;
}

}  // namespace zahlbrett
