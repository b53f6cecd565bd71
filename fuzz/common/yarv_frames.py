"""The Yarv frame and packet layout the link targets' seed scripts write: CRC-16
KERMIT low byte first (or high first, as some boot loaders send it), runs of FF
stuffed as FF and the run length, FF FF before and FF FF FF after; the GIC header of
six bytes, then words low byte first."""


def kermit(data, crc=0):
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0x8408 if crc & 1 else crc >> 1
    return crc


def stuff(body):
    out = bytearray()
    i = 0
    while i < len(body):
        if body[i] != 0xFF:
            out.append(body[i])
            i += 1
            continue
        run = 0
        while i + run < len(body) and body[i + run] == 0xFF and run < 255:
            run += 1
        out += bytes([0xFF, run])
        i += run
    return bytes(out)


def frame(packet, high_first=False):
    crc = kermit(packet)
    tail = [crc >> 8, crc & 0xFF] if high_first else [crc & 0xFF, crc >> 8]
    return b"\xff\xff" + stuff(bytes(packet) + bytes(tail)) + b"\xff\xff\xff"


def size_class(length):
    for cls, slot in enumerate([4, 8, 16, 32, 64, 128, 254]):
        if length <= slot:
            return cls
    return 6


def gic(destination, source, message, counter, payload, attributes=0, more=False):
    byte4 = (attributes << 4) | (8 if more else 0) | size_class(len(payload))
    return [0x33, destination, source, (message << 4) | counter, byte4, len(payload)] + list(payload)


def words(values):
    out = []
    for v in values:
        out += [v & 0xFF, v >> 8]
    return out
