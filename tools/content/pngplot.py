"""A tiny RGB canvas written as PNG with the standard library only (no numpy, no PIL),
enough for the pacing charts playtest.py draws."""
import struct
import zlib

# 3x5 digits and the few letters the charts label with.
GLYPHS = {
    '0': '111101101101111', '1': '010110010010111', '2': '111001111100111', '3': '111001111001111',
    '4': '101101111001001', '5': '111100111001111', '6': '111100111101111', '7': '111001010010010',
    '8': '111101111101111', '9': '111101111001111', 'A': '010101111101101', 'B': '110101110101110',
    'H': '101101111101101', 'L': '100100100100111', 'S': '111100111001111', 'V': '101101101101010',
    'E': '111100110100111', 'O': '111101101101111', 'T': '111010010010010', 'I': '111010010010111',
    'M': '101111111101101', 'N': '110101101101101', 'R': '110101110101101', 'P': '110101110100100',
    'Q': '111101101111001', 'U': '101101101101111', 'K': '101101110101101', 'D': '110101101101110',
    'F': '111100110100100', 'G': '111100101101111', 'C': '111100100100111', 'W': '101101111111101',
    'Y': '101101010010010', 'X': '101101010101101', 'J': '001001001101111', 'Z': '111001010100111',
    ':': '000010000010000', '.': '000000000000010', '-': '000000111000000', '%': '101001010100101',
    '/': '001001010100100', ' ': '000000000000000', '(': '010100100100010', ')': '010001001001010',
}


class Canvas:
    def __init__(self, width, height, background=(0, 0, 0)):
        self.width, self.height = width, height
        self.rows = [bytearray(bytes(background) * width) for _ in range(height)]

    def put(self, x, y, color):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][3 * x:3 * x + 3] = bytes(color)

    def rect(self, x0, y0, x1, y1, color):
        """Fills x0 <= x < x1, y0 <= y < y1 (clipped)."""
        x0, x1 = max(0, int(x0)), min(self.width, int(x1))
        y0, y1 = max(0, int(y0)), min(self.height, int(y1))
        if x1 <= x0:
            return
        span = bytes(color) * (x1 - x0)
        for y in range(y0, y1):
            self.rows[y][3 * x0:3 * x1] = span

    def text(self, x, y, words, color, scale=1):
        for ch in words.upper():
            glyph = GLYPHS.get(ch, GLYPHS[' '])
            for i, bit in enumerate(glyph):
                if bit == '1':
                    self.rect(x + (i % 3) * scale, y + (i // 3) * scale, x + (i % 3 + 1) * scale,
                              y + (i // 3 + 1) * scale, color)
            x += 4 * scale

    def save(self, path):
        raw = b''.join(b'\x00' + bytes(r) for r in self.rows)

        def chunk(kind, data):
            return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

        with open(path, 'wb') as f:
            f.write(b'\x89PNG\r\n\x1a\n')
            f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', self.width, self.height, 8, 2, 0, 0, 0)))
            f.write(chunk(b'IDAT', zlib.compress(raw, 9)))
            f.write(chunk(b'IEND', b''))
