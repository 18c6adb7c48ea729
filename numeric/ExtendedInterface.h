// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every backend's Extended offers, so that code written against one
// compiles against the other: Extended.h holds the build's backend to it,
// and the x87 build's tests hold the software one (SoftExtended.h) to it
// too. Included after the backend's header, whose functions it names.

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace zahlbrett {

template <typename T>
concept ExtendedInterface =
    std::is_trivially_copyable_v<T> && sizeof(T) == 16 &&
    std::numeric_limits<T>::is_specialized&& std::convertible_to<long double, T>&& std::
        convertible_to<double, T>&& std::convertible_to<int, T>&& std::convertible_to<
            std::int64_t, T>&& std::convertible_to<std::uint64_t, T>&& requires(T x, T y, T& target,
                                                                                int exponent) {
    { x + y } -> std::same_as<T>;
    { x - y } -> std::same_as<T>;
    { x* y } -> std::same_as<T>;
    { x / y } -> std::same_as<T>;
    { -x } -> std::same_as<T>;
    { target += y } -> std::same_as<T&>;
    { target -= y } -> std::same_as<T&>;
    { target *= y } -> std::same_as<T&>;
    { target /= y } -> std::same_as<T&>;
    { x < y } -> std::same_as<bool>;
    { x <= y } -> std::same_as<bool>;
    { x > y } -> std::same_as<bool>;
    { x >= y } -> std::same_as<bool>;
    { x == y } -> std::same_as<bool>;
    { x != y } -> std::same_as<bool>;
    static_cast<int>(x);
    static_cast<unsigned>(x);
    static_cast<std::int64_t>(x);
    static_cast<std::uint64_t>(x);
    static_cast<double>(x);
    static_cast<long double>(x);
    { SameBits(x, y) } -> std::same_as<bool>;
    { BinaryExponent(x) } -> std::same_as<int>;
    { IntegerSignificand(x) } -> std::same_as<std::uint64_t>;
    { WithBinaryExponent(x, exponent) } -> std::same_as<T>;
    { IsNaN(x) } -> std::same_as<bool>;
    { IsInfinite(x) } -> std::same_as<bool>;
    { IsFinite(x) } -> std::same_as<bool>;
    { SignBit(x) } -> std::same_as<bool>;
    { Abs(x) } -> std::same_as<T>;
};

}  // namespace zahlbrett
