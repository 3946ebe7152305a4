"""Minimal RGBA PNG writer (8 bits per channel, no interlace)."""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _chunk(kind, payload):
    body = kind + payload
    return struct.pack(">I", len(payload)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode_rgba(width, height, rows):
    """rows: iterable of `height` byte strings of width*4 bytes each."""
    raw = bytearray()
    stride = width * 4
    count = 0
    for row in rows:
        if len(row) != stride:
            raise ValueError("row of %d bytes, expected %d" % (len(row), stride))
        raw += b"\x00"  # filter type None: flat areas compress well enough without it
        raw += row
        count += 1
    if count != height:
        raise ValueError("%d rows, expected %d" % (count, height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    # Fixed level and no time chunk keep the output byte-identical between runs.
    return (SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + _chunk(b"IEND", b""))
