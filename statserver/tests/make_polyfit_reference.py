#!/usr/bin/python3
"""Writes polyfit_reference.inc: least-squares fits of random point sets by numpy.polyfit.

Run it again (python3 with numpy) only to change the data; the table is checked in.
"""
import os

import numpy as np

rng = np.random.default_rng(20240613)
lines = ["// Made by make_polyfit_reference.py with numpy " + np.__version__ + "; do not edit.",
         "// {degree, x values, y values, coefficients from x^0 up}"]
for degree in range(1, 6):
    for _ in range(3):
        points = int(rng.integers(degree + 4, 40))
        x = rng.uniform(-3.0, 3.0, points)
        true = rng.uniform(-5.0, 5.0, degree + 1)
        y = np.polyval(true, x) + rng.normal(0.0, 0.5, points)
        fit = np.polyfit(x, y, degree)[::-1]
        row = lambda values: "{" + ", ".join(repr(float(v)) for v in values) + "}"
        lines.append("{%d, %s, %s, %s}," % (degree, row(x), row(y), row(fit)))

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "polyfit_reference.inc"), "w") as out:
    out.write("\n".join(lines) + "\n")
