#!/usr/bin/env python3
"""Prints the wall time, in milliseconds, of the first measured case in a
Google Benchmark JSON file (--benchmark_out=FILE --benchmark_out_format=json).

    benchmark_ms.py FILE [DECIMALS]      (default 3 decimals)
"""
import json
import sys

SCALE = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}

runs = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("run_type", "iteration") == "iteration"]
if not runs:
    sys.exit("no such benchmark case")
decimals = int(sys.argv[2]) if len(sys.argv) > 2 else 3
print("%.*f" % (decimals, runs[0]["real_time"] * SCALE[runs[0]["time_unit"]]))
