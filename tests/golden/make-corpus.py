#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zahlbrett developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes corpus.txt: the texts of the golden corpus, one a line.

Every function over arguments of every size and sign (whole angles, the
multiples of a quarter turn in each unit, random decimals, values next to
the edges of each domain), "^" and "!", and texts that fault. The same seed
gives the same file; the file is checked in, so changing this script changes
the corpus only when it is run again (see README.md here)."""

import random

rng = random.Random(20261216)

# The functions of engine/Names.h in their order, those of one argument and those that take
# further ones (tests/engine/NamesDocumentedTest.cpp holds both lists to the table).
FUNCTIONS = ["abs", "acos", "acosh", "asin", "asinh", "atan", "atanh", "cos", "cosh",
             "ln", "sin", "sinh", "sqr", "tan", "tanh"]
FURTHER_ARGUMENTS = ["max", "min"]


def decimal(magnitude_low, magnitude_high, digits=None):
    """A random decimal with up to 15 significant digits; large and small
    magnitudes as a product with a power of ten, in parentheses."""
    digits = digits or rng.randint(1, 15)
    mantissa = "".join(rng.choice("0123456789") for _ in range(digits - 1))
    text = rng.choice("123456789") + ("." + mantissa if mantissa else "")
    exponent = rng.randint(magnitude_low, magnitude_high)
    if exponent == 0:
        return text
    return "(%s*10^%d)" % (text, exponent)


def signed(text):
    return "-" + text if rng.random() < 0.5 else text


texts = []

# Whole angles and the multiples of quarter turns, small and large.
for f in ["sin", "cos", "tan"]:
    for angle in range(-720, 721, 15):
        texts.append("%s(%d)" % (f, angle))
    for quarter in ["90", "100", "pi/2"]:
        for k in [1, 2, 3, 7, 1000, 123457, 10**6 + 1, 2**20 + 1, 10**12 + 3, 2**40 + 5,
                  10**15 + 7, 2**53 + 9]:
            texts.append("%s(%s*%d)" % (f, quarter, k))
    for power in range(1, 19):
        texts.append("%s(10^%d)" % (f, power))
        texts.append("%s(-(2^%d+%d))" % (f, power * 3, power))
    for _ in range(400):
        texts.append("%s(%s)" % (f, signed(decimal(-20, 20))))

# Every function on random arguments of every size, and at its edges.
EDGES = ["0", "-0", "1", "-1", "0.5", "-0.5", "0.999999999999999", "1.00000000000001",
         "10^4000", "-10^4000", "10^-4000", "-10^-4000", "5678.22249441322", "11356",
         "11357", "22713", "(1/3)", "pi", "e", "710", "-710", "12000", "-12000"]
for f in FUNCTIONS:
    for edge in EDGES:
        texts.append("%s(%s)" % (f, edge))
    for _ in range(250):
        texts.append("%s(%s)" % (f, signed(decimal(-30, 30))))
    for _ in range(100):
        texts.append("%s(%s)" % (f, signed(decimal(-3, 0))))
for f in FURTHER_ARGUMENTS:
    for _ in range(60):
        texts.append("%s(%s;%s)" % (f, signed(decimal(-10, 10)), signed(decimal(-10, 10))))

# Powers: whole, fractional and negative exponents, large and small results.
for _ in range(800):
    texts.append("%s^%s" % (decimal(-5, 5), signed(decimal(-3, 3))))
for _ in range(200):
    texts.append("(%s)^%d" % (signed(decimal(-3, 3)), rng.randint(-400, 400)))
for base in ["2", "10", "e", "0.5", "-2", "-0.5", "0", "-0", "1", "-1"]:
    for exponent in ["0", "1", "-1", "0.5", "-0.5", "2147483647", "-2147483647",
                     "2147483648", "16384", "-16446", "10^4000", "(1/3)"]:
        texts.append("%s^%s" % (base, exponent))

# Factorials, whole and not.
for n in list(range(0, 30)) + [100, 170, 171, 1000, 1754, 1755, 10**6]:
    texts.append("%d!" % n)
for _ in range(60):
    texts.append("%s!" % decimal(-1, 2, digits=4))

# Texts that fault or give an error, and some that mix everything.
texts += ["1/0", "0/0", "-1/0", "10^4000*10^4000", "10^4000/10^-4000", "(10^4000)^2",
          "10^4000-10^4000", "ln(0)", "ln(-1)", "sqr(-1)", "acos(2)", "asin(-2)",
          "atanh(1)", "acosh(0.5)", "tan(90)", "tan(10^19)", "sin(10^19)", "cos(10^19)",
          "e^12000", "e^-12000", "2^16384", "sinh(12000)", "cosh(12000)", "1755!", "(-3)!",
          "sin(a)", "1+", "(1+2", "1+2)", "((", "))", "2*(3+4))"]
for _ in range(300):
    a, b, c = (signed(decimal(-8, 8)) for _ in range(3))
    f, g = rng.choice(FUNCTIONS), rng.choice(FUNCTIONS)
    op = rng.choice("+-*/^")
    texts.append("%s(%s)%s%s(%s%s%s)" % (f, a, op, g, b, rng.choice("+-*/^"), c))

# The pocket mode writes a function after its argument.
for text in list(texts):
    name, _, rest = text.partition("(")
    if name in FUNCTIONS and rest.endswith(")") and ")" not in rest[:-1]:
        texts.append("%s %s" % (rest[:-1], name))

with open("corpus.txt", "w", encoding="ascii") as out:
    for text in texts:
        out.write(text + "\n")
print("%d texts" % len(texts))
