// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zahlbrett {

enum class FaultKind { InvalidOp, ZeroDivide, Overflow, Underflow };

// The base of all faults; it carries the message text.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Faults raised by the processor or the operating system.
class EExternal : public Exception {
    using Exception::Exception;
};

// The floating-point faults.
class EMathError : public EExternal {
public:
    FaultKind Kind() const noexcept { return kind_; }

protected:
    explicit EMathError(FaultKind kind);

private:
    FaultKind kind_;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError(FaultKind::InvalidOp) {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError(FaultKind::ZeroDivide) {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError(FaultKind::Overflow) {}
};

// Underflow is masked, so this one is never raised; it exists for completeness
// of the family and for its message.
class EUnderflow : public EMathError {
public:
    EUnderflow() : EMathError(FaultKind::Underflow) {}
};

// The German message text of a floating-point fault (UTF-8).
std::string_view FaultMessage(FaultKind kind) noexcept;

// The text that the fault report shows: the message, followed by "." when its
// last character sorts after "." (an empty message stays empty).
std::string ReportText(std::string_view message);

// Throws the exception class that belongs to `kind`.
[[noreturn]] void RaiseFault(FaultKind kind);

}  // namespace zahlbrett
