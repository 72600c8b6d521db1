#!/usr/bin/env python3
"""Reads one start of the app through the slow link (bench/slow_link.py) and prints its figures.

    slow_link_report.py <link log> <app launched, epoch ms> <first frame ms> <shell loaded ms>
                        <round trip ms> [requests]

The app's two times count from its launch. Prints one line of "name value" pairs:
  first-frame-ms, shell-loaded-ms, shell-rtt (shell loaded - first frame, in round trips),
  pictures-rtt (the last byte of the pictures the start asked for, after shell loaded, in round
  trips), connections, bytes (received by the app), answer-bytes-before-shell and
  picture-bytes-before-shell (what the app had received of each when the shell was loaded).
With "requests", then one line per request in the order they left the app: its time after the
launch, the time its answer's last byte arrived, the connection and the request.
"""
import sys


def main():
    if len(sys.argv) not in (6, 7):
        raise SystemExit(__doc__)
    log, launched, frame, shell, rtt = sys.argv[1:6]
    launched, frame, shell, rtt = float(launched), float(frame), float(shell), float(rtt)
    show_requests = len(sys.argv) == 7 and sys.argv[6] == "requests"

    connections = []
    requests = []
    for line in open(log):
        fields = line.split()
        if fields[0] == "connection":
            connections.append(float(fields[2]) - launched)
        elif fields[0] == "request":
            requests.append(
                {
                    "connection": int(fields[2]),
                    "method": fields[3],
                    "path": fields[4],
                    "left": float(fields[5]) - launched,
                    "last": float(fields[6]) - launched,
                    "bytes": int(fields[7]),
                }
            )
    pictures = [r for r in requests if r["path"].startswith("/img/")]
    answers = [r for r in requests if not r["path"].startswith("/img/")]

    def in_rtt(ms):
        return "%.1f" % (ms / rtt) if rtt > 0 else "-"

    last_picture = max((r["last"] for r in pictures), default=None)
    # Bytes that had arrived by the time the shell was loaded: an answer or a picture that was
    # still arriving counts in proportion to its transfer so far (close enough for a summary),
    # its first byte arriving no earlier than a round trip after its request left.
    def before_shell(items):
        total = 0
        for r in items:
            first = min(r["left"] + rtt, r["last"])
            if r["last"] <= shell:
                total += r["bytes"]
            elif first < shell:
                total += int(r["bytes"] * (shell - first) / max(1.0, r["last"] - first))
        return total

    figures = [
        ("first-frame-ms", "%.0f" % frame),
        ("shell-loaded-ms", "%.0f" % shell),
        ("shell-rtt", in_rtt(shell - frame)),
        ("pictures", str(len(pictures))),
        ("pictures-rtt", in_rtt(last_picture - shell) if last_picture is not None else "-"),
        ("connections", str(len(connections))),
        ("bytes", str(sum(r["bytes"] for r in requests))),
        ("answer-bytes-before-shell", str(before_shell(answers))),
        ("picture-bytes-before-shell", str(before_shell(pictures))),
    ]
    print(" ".join(f"{name} {value}" for name, value in figures))
    if show_requests:
        for r in sorted(requests, key=lambda r: r["left"]):
            print(
                "    %7.0f ms -> %7.0f ms  connection %-2d %s %s (%d bytes)"
                % (r["left"], r["last"], r["connection"], r["method"], r["path"], r["bytes"])
            )


if __name__ == "__main__":
    main()
