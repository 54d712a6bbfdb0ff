#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

"""A virtual X server on a free display, and the screenshots taken of it: what the desktop checks
(desktop.py) and the check that the packaged program starts (tests/packaging/deb_starts.sh)
share. As a command, for the shell scripts:

    xserver.py start SCREEN      starts Xvfb (SCREEN as 1024x768x24) on a free display and prints
                                 "<pid> :<display>"; the caller stops it with kill <pid>
    xserver.py lit-middle PNG    succeeds when the middle row of the screenshot is lit across the
                                 middle half of the screen (a window is shown there)
"""

import os
import struct
import subprocess
import sys
import tempfile
import time
import zlib

START_TIMEOUT = 20.0  # seconds Xvfb may take to name its display on a loaded machine


def start_xvfb(screen):
    """Starts Xvfb on a display it picks itself (-displayfd: tests run side by side); returns the
    process and its display (":N"), or an empty display when it named none in time."""
    with tempfile.TemporaryFile("w+") as fd:
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(fd.fileno()), "-screen", "0", screen, "-nolisten", "tcp"],
            pass_fds=(fd.fileno(),), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        deadline = time.time() + START_TIMEOUT
        while time.time() < deadline:
            fd.seek(0)
            number = fd.read().strip()
            if number:
                return xvfb, ":" + number
            if xvfb.poll() is not None:
                break
            time.sleep(0.05)
    return xvfb, ""


def read_png(path, max_rows=None):
    """(width, height, bytes per pixel, rows) of an 8-bit RGB or RGBA PNG; only the first
    max_rows rows are decoded when given."""
    data = open(path, "rb").read()
    pos, idat = 8, b""
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, _, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    bpp = {2: 3, 6: 4}[colour]
    stride = w * bpp + 1
    rows, prev = [], bytearray(w * bpp)
    for y in range(h if max_rows is None else min(h, max_rows)):
        f, line = raw[y * stride], bytearray(raw[y * stride + 1:(y + 1) * stride])
        for i in range(len(line)):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], (prev[i - bpp] if i >= bpp else 0)
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return w, h, bpp, rows


def lit_across_middle(path):
    """How many pixels of the middle row, across the middle half, are not black."""
    w, h, bpp, rows = read_png(path)
    mid = rows[h // 2]
    return sum(1 for x in range(w // 4, 3 * w // 4) if any(mid[x * bpp:x * bpp + 3])), w


def main(argv):
    if len(argv) == 3 and argv[1] == "start":
        xvfb, display = start_xvfb(argv[2])
        if not display:
            xvfb.kill()
            print("Xvfb did not start", file=sys.stderr)
            return 1
        print(xvfb.pid, display, flush=True)
        # The server outlives this command; its caller stops it.
        os._exit(0)
    if len(argv) == 3 and argv[1] == "lit-middle":
        lit, width = lit_across_middle(argv[2])
        print(f"lit pixels across the middle: {lit}")
        return 0 if lit > width // 8 else 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
