#!/usr/bin/env python3
"""Depreciation of asset rows in exact decimals, as a reference for the report's calculation.

Reads one case per line, tab-separated: method (SL, DB, SYD, ACT), cost, salvage, life, quantity,
purchase date, today, cycles used; prints per case: accumulated, book value, per cycle, total,
each with four decimals.
"""
import datetime
import struct
import sys
from decimal import Decimal, ROUND_HALF_EVEN

FOUR = Decimal("0.0001")
TWO = Decimal("0.01")


def money(x):
    return Decimal(x).quantize(FOUR, rounding=ROUND_HALF_EVEN)


def cents(x):
    return Decimal(x).quantize(TWO, rounding=ROUND_HALF_EVEN)


def single(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def calculate(method, cost, salvage, life, quantity, purchase, today, cycles):
    C = money(cost) * quantity
    S = money(salvage) * quantity
    L = life
    T = C - S
    R = money((C - S) / L)
    if method == "ACT":
        N, r = cycles, 0
    else:
        N = today.year - purchase.year
        months = 12 * (today.year - purchase.year) + today.month - purchase.month
        if L < N:
            N, r = L, 0
        else:
            r = months - 12 * N
    D = R
    if method in ("SL", "ACT"):
        A = R * N + money(R * r / 12)
    else:
        if N < L:
            b = C
            A = Decimal(0)
            if method == "DB":
                k = Decimal(single(1 - (float(S) / float(C)) ** (1.0 / L)))
            else:
                Y = (L * L + L) // 2
            for i in range(L, L - N - 1, -1):
                d = cents(b * k) if method == "DB" else cents(T * Decimal(i) / Decimal(Y))
                b -= d
                if i > L - N:
                    A += d
                elif r > 0:
                    A += money(d * r / 12)
        else:
            A = C - S
        if N != 0:
            D = cents(A / N) if method == "DB" else money(A / N)
    if A > T:
        A = T
    return A, C - A, D, T


for line in sys.stdin:
    if not line.strip():
        continue
    m, cost, salvage, life, q, p, t, u = line.rstrip("\n").split("\t")
    A, B, D, T = calculate(m, cost, salvage, int(life), int(q), datetime.date.fromisoformat(p),
                           datetime.date.fromisoformat(t), int(u or 0))
    print("\t".join(str(money(v)) for v in (A, B, D, T)))
