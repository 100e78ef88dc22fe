#!/usr/bin/env python3
"""Writes schedule_reference.txt: amortization tables worked out in exact decimal arithmetic
(60 digits, row by row), to hold the calculator's schedules against.

Each case gives the loan, then every row (period, principal, interest, balance, extra), the
totals and, when costs are given, the all-in rate of the flows (found by bisection). Cents
tables round half up to the cent: the level payment or the principal step, each period's
interest; the last period takes what is left.

Run: python3 schedule_reference.py > schedule_reference.txt
"""
from decimal import Decimal as D, getcontext, ROUND_HALF_UP

getcontext().prec = 60
CENT = D("0.01")


def cents(x):
    return x.quantize(CENT, rounding=ROUND_HALF_UP)


def level_payment(n, i, pv, fv, begin):
    if i == 0:
        return -(pv + fv) / n
    v = (1 + i) ** -n
    a = (1 - v) / i
    return -(pv + fv * v) / (a * (1 + i * begin))


def table(c):
    n, i, pv, fv = c["n"], c["i"], c["pv"], c["fv"]
    begin = c.get("begin", 0)
    sac = c.get("kind") == "sac"
    in_cents = c.get("cents", 0)
    grace = c.get("grace", 0)
    capitalized = c.get("gracekind") == "capitalized"
    extras = dict(c.get("extras", {}))
    reduce_payment = c.get("mode") == "payment"
    end = -fv / (1 + i) if begin else -fv
    q = cents if in_cents else (lambda x: x)
    if in_cents:
        pv, end = cents(pv), cents(end)
    rows = []
    b = pv
    k0 = 0
    if begin:
        p = q(level_payment(n, i, c["pv"], fv, 1))
    for t in range(1, grace + 1):
        interest = q(-b * i)
        principal = -interest if capitalized else D(0)
        b += principal
        rows.append((principal, interest, b, D(0)))
        k0 = t
    if not begin:
        p = q(level_payment(n - k0, i, b, -end, 0))
    step = q((end - b) / (n - k0))
    shortened = False
    for t in range(k0 + 1, n + 1):
        # BEGIN: the first payment falls on the day of the loan, all principal.
        interest = D(0) if begin and t == 1 else q(-b * i)
        left = end - b
        principal = step if sac else p - interest
        last = t == n or (shortened and abs(principal) >= abs(left) - D("1e-30"))
        if last:
            principal = left
        b += principal
        extra = D(0)
        if t in extras and not last:
            extra = q(D(extras[t])) * (1 if end - b >= 0 else -1)
            b += extra
            if reduce_payment:
                if sac:
                    step = q((end - b) / (n - t))
                else:
                    p = q(level_payment(n - t, i, b, -end, 0))
            else:
                shortened = True
        rows.append((principal, interest, b, extra))
        if last:
            break
    return rows


def flows(c, rows):
    pv, i = c["pv"], c["i"]
    begin = c.get("begin", 0)
    sign = -1 if pv < 0 else 1
    out = [D(0)] * (len(rows) + 1)
    out[0] = pv - sign * (c.get("fee", D(0)) + c.get("feerate", D(0)) * abs(pv))
    for k, (principal, interest, _, extra) in enumerate(rows, start=1):
        payment = principal + interest
        flow = payment + extra
        if payment != 0:
            flow -= sign * c.get("perpay", D(0))
        out[k - begin] += flow
    left = rows[-1][2]
    out[len(rows)] += -left * (1 + i) if begin else -left
    return out


def npv(fl, r):
    return sum(f / (1 + r) ** t for t, f in enumerate(fl))


def rate(fl):
    lo, hi = D("-0.5"), D("1")
    flo = npv(fl, lo)
    for _ in range(200):
        mid = (lo + hi) / 2
        fm = npv(fl, mid)
        if (fm < 0) == (flo < 0):
            lo, flo = mid, fm
        else:
            hi = mid
    return (lo + hi) / 2


CASES = [
    dict(name="long_high_rate", n=2044, i=D("0.02"), pv=D(500000), fv=D(0)),
    dict(name="thousand_at_3", n=1000, i=D("0.03"), pv=D(100000), fv=D(0)),
    dict(name="long_balloon_begin", n=1500, i=D("0.015"), pv=D(200000), fv=D(-50000), begin=1),
    dict(name="sac_long_balloon", kind="sac", n=2044, i=D("0.02"), pv=D(500000), fv=D(-100000)),
    dict(name="home_loan", n=360, i=D("0.005"), pv=D(100000), fv=D(0)),
    dict(name="loan_of_one", n=360, i=D("0.0001"), pv=D(1), fv=D(0)),
    dict(name="loan_of_one_at_half", n=360, i=D("0.005"), pv=D("0.5"), fv=D(0)),
    dict(name="sac_tiny_rate", kind="sac", n=120, i=D("0.0000001"), pv=D(1000), fv=D(0)),
    dict(name="price_cents", cents=1, n=360, i=D("0.005"), pv=D(100000), fv=D(0)),
    dict(name="price_cents_balloon", cents=1, n=48, i=D("0.0125"), pv=D("35000.55"),
         fv=D(-10000)),
    dict(name="sac_cents", kind="sac", cents=1, n=120, i=D("0.0075"), pv=D(250000), fv=D(0)),
    dict(name="price_cents_begin", cents=1, begin=1, n=24, i=D("0.02"), pv=D("12345.67"),
         fv=D(0)),
    dict(name="extras_term", n=120, i=D("0.01"), pv=D(50000), fv=D(0),
         extras={12: 5000, 30: 7000}),
    dict(name="extras_payment", n=120, i=D("0.01"), pv=D(50000), fv=D(0),
         extras={12: 5000, 30: 7000}, mode="payment"),
    dict(name="sac_extras_term", kind="sac", n=60, i=D("0.01"), pv=D(60000), fv=D(0),
         extras={10: 6000}),
    dict(name="sac_extras_payment", kind="sac", n=60, i=D("0.01"), pv=D(60000), fv=D(0),
         extras={10: 6000}, mode="payment"),
    dict(name="cents_extras_term", cents=1, n=120, i=D("0.01"), pv=D(50000), fv=D(0),
         extras={12: D("5000.10"), 30: 7000}),
    dict(name="cents_extras_payment", cents=1, n=120, i=D("0.01"), pv=D(50000), fv=D(0),
         extras={12: 5000, 30: 7000}, mode="payment"),
    dict(name="grace_paid", n=36, i=D("0.015"), pv=D(20000), fv=D(0), grace=6),
    dict(name="grace_capitalized", n=36, i=D("0.015"), pv=D(20000), fv=D(0), grace=6,
         gracekind="capitalized"),
    dict(name="cents_grace_capitalized", cents=1, n=36, i=D("0.015"), pv=D(20000), fv=D(0),
         grace=6, gracekind="capitalized"),
    dict(name="sac_cents_grace_extras_cet", kind="sac", cents=1, n=48, i=D("0.012"),
         pv=D(40000), fv=D(0), grace=3, extras={10: 3000, 20: 2500}, fee=D(850),
         feerate=D("0.0038"), perpay=D("12.50")),
    dict(name="price_cet", n=24, i=D("0.02"), pv=D(10000), fv=D(0), fee=D(300),
         perpay=D(15)),
    dict(name="begin_extras_term", n=60, i=D("0.01"), pv=D(30000), fv=D(0), begin=1,
         extras={1: 2000, 20: 4000}),
    dict(name="begin_cents_extras_payment", cents=1, n=60, i=D("0.01"), pv=D(30000),
         fv=D(-3000), begin=1, extras={1: 2000, 20: 4000}, mode="payment"),
    dict(name="cet_begin_balloon", n=36, i=D("0.01"), pv=D(30000), fv=D(-5000), begin=1,
         feerate=D("0.01")),
]


def fmt(x):
    return format(x.normalize() if x != 0 else D(0), "f")


def main():
    print("# Amortization tables in exact decimal arithmetic; written by schedule_reference.py.")
    for c in CASES:
        rows = table(c)
        keys = ["kind", "n", "i", "pv", "fv", "begin", "cents", "grace", "gracekind", "mode",
                "fee", "feerate", "perpay"]
        params = " ".join(f"{k}={c[k]}" for k in keys if k in c)
        if "extras" in c:
            params += " extras=" + ",".join(f"{p}:{a}" for p, a in c["extras"].items())
        print(f"case {c['name']} {params}")
        for k, (principal, interest, balance, extra) in enumerate(rows, start=1):
            print(k, fmt(principal), fmt(interest), fmt(balance), fmt(extra))
        print("totals", fmt(sum(r[0] for r in rows)), fmt(sum(r[1] for r in rows)),
              fmt(sum(r[3] for r in rows)))
        if any(k in c for k in ("fee", "feerate", "perpay")):
            print("cet", fmt(rate(flows(c, rows)).quantize(D("1e-25"))))
        print("end")


main()
