#!/usr/bin/env python3
"""Watches the main thread of a running program and prints how much of its time it was busy.

    main_thread_load.py <pid> <seconds>

Samples the thread's CPU time (user + system) every 50 ms for the given number of seconds and
prints two lines: "main-thread-cpu-ms <N>", the CPU the main thread used in that time, and
"longest-busy-ms <N>", the longest stretch in which it was busy in nearly every sample: how long
a click could have waited for an answer.
"""
import os
import sys
import time

TICK = os.sysconf("SC_CLK_TCK")
STEP = 0.05


def cpu_seconds(pid):
    with open(f"/proc/{pid}/task/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    # utime and stime are the 14th and 15th fields of the line, 12th and 13th after the name.
    return (int(fields[11]) + int(fields[12])) / TICK


def main():
    pid, seconds = int(sys.argv[1]), float(sys.argv[2])
    start = time.monotonic()
    first = previous = cpu_seconds(pid)
    previous_time = start
    busy_since = None
    longest = 0.0
    while time.monotonic() - start < seconds:
        time.sleep(STEP)
        try:
            now_cpu = cpu_seconds(pid)
        except OSError:
            break
        now = time.monotonic()
        # The clock ticks in 10 ms steps: a sample counts as busy when the thread ran for most
        # of it, and a stretch ends at the first sample with a clear pause.
        busy = now_cpu - previous >= 0.6 * (now - previous_time)
        if busy and busy_since is None:
            busy_since = previous_time
        if not busy and busy_since is not None:
            longest = max(longest, previous_time - busy_since)
            busy_since = None
        previous, previous_time = now_cpu, now
    if busy_since is not None:
        longest = max(longest, previous_time - busy_since)
    print(f"main-thread-cpu-ms {round((previous - first) * 1000)}")
    print(f"longest-busy-ms {round(longest * 1000)}")


if __name__ == "__main__":
    main()
