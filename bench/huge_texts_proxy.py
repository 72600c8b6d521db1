#!/usr/bin/env python3
"""A hostile service for measurements: passes every request on to a real Zawadio service and
makes every text of its answers huge.

    huge_texts_proxy.py <service base URL> [text length]

Prints its own base URL on the first line of standard output, then serves until killed. Every
JSON string in an answer, except the members the app needs to go on talking to the service
(ids, kinds, states, the token), gets filler appended up to the given length (default 100,000
characters), so names, titles, places, descriptions, dates and picture addresses all arrive
huge. Pictures and pages pass through unchanged.
"""
import http.server
import json
import sys
import urllib.error
import urllib.request

KEPT = {"id", "type", "status", "membership", "token", "state", "payment_id", "method"}


def inflate(value, length, key=None):
    if isinstance(value, dict):
        return {k: inflate(v, length, k) for k, v in value.items()}
    if isinstance(value, list):
        return [inflate(v, length, key) for v in value]
    if isinstance(value, str) and key not in KEPT and len(value) < length:
        filler = " Lorem ipsum dolor sit amet, consectetur adipiscing elit."
        return value + (filler * (length // len(filler) + 1))[: length - len(value)]
    return value


class Proxy(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def forward(self):
        size = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(size) if size else None
        request = urllib.request.Request(self.server.upstream + self.path.lstrip("/"),
                                         data=body, method=self.command)
        for name, value in self.headers.items():
            if name.lower() not in ("host", "content-length", "connection", "accept-encoding"):
                request.add_header(name, value)
        try:
            with urllib.request.urlopen(request, timeout=30) as answer:
                status, headers, payload = answer.status, answer.headers, answer.read()
        except urllib.error.HTTPError as error:
            status, headers, payload = error.code, error.headers, error.read()
        kind = headers.get("Content-Type", "")
        if kind.startswith("application/json"):
            try:
                payload = json.dumps(inflate(json.loads(payload), self.server.length)).encode()
            except ValueError:
                pass
        self.send_response(status)
        self.send_header("Content-Type", kind or "application/octet-stream")
        self.send_header("Content-Length", str(len(payload)))
        self.end_headers()
        self.wfile.write(payload)

    do_GET = forward
    do_POST = forward

    def log_message(self, *args):
        pass


def main():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Proxy)
    server.upstream = sys.argv[1] if sys.argv[1].endswith("/") else sys.argv[1] + "/"
    server.length = int(sys.argv[2]) if len(sys.argv) > 2 else 100_000
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
