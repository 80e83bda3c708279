# Writes the small PNG fixtures of the graphics tests (run once; the PNGs are committed).
import struct, zlib

def png(path, w, h, pixel):
    raw = b''.join(b'\x00' + b''.join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))
    def chunk(t, d):
        return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
    data += chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b'')
    open(path, 'wb').write(data)

def page(x, y):
    if y < 16:
        if x < 16: return (255, 0, 0, 255)
        if x < 32: return (0, 255, 0, 255)
        if x < 48: return (0, 0, 255, 255)
        return (0, 0, 0, 0)
    if x < 32:
        return (255, 255, 255, 255) if ((x // 4) + (y // 4)) % 2 == 0 else (0, 0, 0, 255)
    return (255, 200, 0, 128)

png('main/testpage.png', 64, 32, page)
quad = {(0, 0): (200, 100, 50, 255), (1, 0): (255, 255, 255, 255), (0, 1): (0, 0, 0, 255), (1, 1): (128, 128, 128, 0)}
png('pixels2x2.png', 2, 2, lambda x, y: quad[(x, y)])
