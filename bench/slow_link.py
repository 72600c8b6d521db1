#!/usr/bin/env python3
"""A slow mobile link between the app and a Zawadio service, for measurements.

    slow_link.py <service base URL> <round trip ms> [<kbit/s per direction>] <log file>

Listens on a loopback port and prints its own base URL on the first line of standard output,
then relays every connection to the service until it gets SIGTERM or SIGINT, when it writes its
log and ends. The link:

- delays every byte by half the round trip in each direction;
- carries at most <kbit/s> in each direction, shared by all connections (no limit when left out
  or 0), bytes leaving in the order they arrived;
- lets the first bytes a connection sends reach the service no earlier than two round trips after
  the connect plus the half round trip, as a TCP and a TLS 1.3 handshake would: a connection opened
  ahead of its first request has paid for them by the time the request goes out.

The service names itself in picture addresses; its address is rewritten to the link's in
everything the service sends (both are 127.0.0.1 with a five-digit port, so lengths are kept), so
the pictures cross the link too. A gzip answer is unpacked for that and packed again, its
Content-Length set to the new size.

The log has one line per connection and one per request, times in milliseconds since the Unix
epoch (float):
    connection <id> <opened>
    request <id> <connection> <method> <path> <left the app> <last byte of its answer at the app> <answer bytes>
"""
import asyncio
import gzip
import os
import re
import signal
import sys
import time
from urllib.parse import urlsplit

REQUEST_LINE = re.compile(rb"(GET|POST|HEAD|PUT|DELETE|OPTIONS) (\S+) HTTP/1\.[01]\r\n")


def now_ms():
    return time.time() * 1000.0


class Direction:
    """One direction of the link: a bandwidth shared by every connection, then the delay."""

    def __init__(self, kbit, delay_ms):
        self.ms_per_byte = 8.0 / kbit if kbit else 0.0
        self.delay_ms = delay_ms
        self.free_at = 0.0

    def arrival(self, size, not_before):
        """When <size> bytes that may start at <not_before> have all reached the far end."""
        start = max(not_before, self.free_at)
        self.free_at = start + size * self.ms_per_byte
        return self.free_at + self.delay_ms


class Link:
    def __init__(self, upstream, rtt_ms, kbit, log_path):
        parts = urlsplit(upstream)
        self.host = parts.hostname
        self.port = parts.port
        self.upstream_base = upstream.encode()
        self.rtt = rtt_ms
        self.up = Direction(kbit, rtt_ms / 2)
        self.down = Direction(kbit, rtt_ms / 2)
        self.log_path = log_path
        self.own_base = b""
        self.connections = []
        self.requests = []

    async def serve(self):
        server = await asyncio.start_server(self.accept, "127.0.0.1", 0)
        port = server.sockets[0].getsockname()[1]
        self.own_base = b"http://127.0.0.1:%d/" % port
        if len(self.own_base) != len(self.upstream_base):
            raise SystemExit("the link's address and the service's differ in length")
        print(self.own_base.decode(), flush=True)
        stop = asyncio.Event()
        loop = asyncio.get_running_loop()
        for sig in (signal.SIGTERM, signal.SIGINT):
            loop.add_signal_handler(sig, stop.set)
        await stop.wait()
        server.close()
        self.write_log()
        # Connections still open end with the process, without the noise of cancelled tasks.
        sys.stdout.flush()
        os._exit(0)

    def write_log(self):
        with open(self.log_path, "w") as out:
            for cid, opened in self.connections:
                out.write(f"connection {cid} {opened:.1f}\n")
            for r in self.requests:
                out.write(
                    f"request {r['id']} {r['connection']} {r['method']} {r['path']} "
                    f"{r['left']:.1f} {r['last']:.1f} {r['bytes']}\n"
                )

    async def accept(self, reader, writer):
        cid = len(self.connections)
        opened = now_ms()
        self.connections.append((cid, opened))
        try:
            up_reader, up_writer = await asyncio.open_connection(self.host, self.port)
        except OSError:
            writer.close()
            return
        state = {"current": None, "handshaken": opened + 2 * self.rtt}
        await asyncio.gather(
            self.pump_up(cid, reader, up_writer, state),
            self.pump_down(reader, up_reader, writer, state),
            return_exceptions=True,
        )
        for w in (writer, up_writer):
            w.close()

    async def deliver(self, when, writer, data):
        delay = (when - now_ms()) / 1000.0
        if delay > 0:
            await asyncio.sleep(delay)
        writer.write(data)
        await writer.drain()

    def sender(self, writer, on_delivered=None):
        """A queue of (arrival, bytes, request) whose bytes reach <writer> in order, each at its
        arrival time; None ends the direction."""
        queue = asyncio.Queue()

        async def run():
            while True:
                item = await queue.get()
                if item is None:
                    if writer.can_write_eof():
                        writer.write_eof()
                    return
                when, data, request = item
                await self.deliver(when, writer, data)
                if request is not None:
                    request["last"] = now_ms()
                    request["bytes"] += len(data)

        return queue, asyncio.create_task(run())

    async def pump_up(self, cid, reader, up_writer, state):
        queue, task = self.sender(up_writer)
        try:
            while True:
                data = await reader.read(4096)
                if not data:
                    break
                left = now_ms()
                for match in REQUEST_LINE.finditer(data):
                    request = {
                        "id": len(self.requests),
                        "connection": cid,
                        "method": match.group(1).decode(),
                        "path": match.group(2).decode(),
                        "left": left,
                        "last": left,
                        "bytes": 0,
                    }
                    self.requests.append(request)
                    state["current"] = request
                # The handshakes take their round trips before anything the app sends can leave.
                when = self.up.arrival(len(data), max(left, state["handshaken"]))
                queue.put_nowait((when, data, None))
        finally:
            queue.put_nowait(None)
            await task

    def rewrite(self, head, body):
        """One answer of the service with the link's address in place of the service's."""
        head = head.replace(self.upstream_base, self.own_base)
        if header(head, b"content-encoding").lower() == b"gzip":
            plain = gzip.decompress(body).replace(self.upstream_base, self.own_base)
            body = gzip.compress(plain, compresslevel=6)
            head = CONTENT_LENGTH.sub(b"\\g<1>%d\r\n" % len(body), head, count=1)
        else:
            body = body.replace(self.upstream_base, self.own_base)
        return head + body

    async def pump_down(self, reader, up_reader, writer, state):
        queue, task = self.sender(writer)
        try:
            while True:
                # One whole answer at a time: its head, then as many bytes as it announces (all
                # that follows when it announces none).
                try:
                    head = await up_reader.readuntil(b"\r\n\r\n")
                except asyncio.IncompleteReadError as partial:
                    head = partial.partial
                if not head:
                    break
                length = header(head, b"content-length")
                if not head.endswith(b"\r\n\r\n"):
                    body = b""
                elif length:
                    body = await up_reader.readexactly(int(length))
                else:
                    body = await up_reader.read()
                data = self.rewrite(head, body)
                request = state["current"]
                for start in range(0, len(data), 4096):
                    piece = data[start : start + 4096]
                    queue.put_nowait((self.down.arrival(len(piece), now_ms()), piece, request))
                if not length and head.endswith(b"\r\n\r\n"):
                    break
        except (asyncio.IncompleteReadError, ConnectionError):
            pass
        finally:
            queue.put_nowait(None)
            await task


CONTENT_LENGTH = re.compile(rb"(?im)^(content-length:[ \t]*)\d+\r\n")


def header(head, name):
    """The value of the first header <name> (lower case) in an answer's head, or b""."""
    for line in head.split(b"\r\n")[1:]:
        key, _, value = line.partition(b":")
        if key.strip().lower() == name:
            return value.strip()
    return b""


def main():
    if len(sys.argv) not in (4, 5):
        raise SystemExit(__doc__)
    upstream = sys.argv[1]
    rtt = float(sys.argv[2])
    kbit = float(sys.argv[3]) if len(sys.argv) == 5 else 0.0
    log_path = sys.argv[-1]
    asyncio.run(Link(upstream, rtt, kbit, log_path).serve())


if __name__ == "__main__":
    main()
