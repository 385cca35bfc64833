"""The system cursor: a true Windows .cur (type 2) holding one 32 x 32 32-bit image with
an AND mask, hotspot at the fingertip. Written byte by byte so it is reproducible."""
import struct

import numpy as np

import menus

HOTSPOT = (8, 1)
WHAT = (f"System cursor (Windows .cur): comic pointing hand, hotspot at the fingertip "
        f"({HOTSPOT[0]}, {HOTSPOT[1]}); read the hotspot from bytes 10-13 of the file.")


def cur_bytes():
    px = np.clip(np.rint(menus.hand(32) * 255), 0, 255).astype(np.uint8)   # RGBA, top row first
    px[px[..., 3] == 0] = 0
    bgra = px[::-1][..., [2, 1, 0, 3]].tobytes()                           # bottom-up BGRA
    mask = bytearray()
    for row in px[::-1]:
        bits = 0
        for x in range(32):
            bits = (bits << 1) | (1 if row[x, 3] == 0 else 0)
        mask += struct.pack(">I", bits)                                     # 32 px = 4 bytes per row
    header = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 32, 0, len(bgra) + len(mask), 0, 0, 0, 0)
    image = header + bgra + bytes(mask)
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", 32, 32, 0, 0, HOTSPOT[0], HOTSPOT[1], len(image), 6 + 16)
    return directory + entry + image
