#!/usr/bin/env python3
"""Draws the small icons of the shared widgets as XPM text and writes the
resource file that publishes them under their ":/img/icones/" names.

Run from this folder: python3 make_icons.py
XPM is read by Qt without any image plugin; the reader finds the format from
the content, so the resource names may keep their ".png" suffix."""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

COLOURS = {
    ' ': 'None', 'k': '#000000', 'w': '#FFFFFF', 'r': '#D52B1E', 'g': '#1E9E3A',
    'G': '#00A651', 'b': '#0039A6', 'B': '#4A90D9', 'y': '#FFD100', 'o': '#F39200',
    'e': '#8A8A8A', 'd': '#4D4D4D', 'l': '#DDDDDD', 'n': '#003893', 'R': '#C8102E',
}


class Canvas:
    def __init__(self, width, height, fill=' '):
        self.w, self.h = width, height
        self.px = [[fill] * width for _ in range(height)]

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.dot(x, y, c)

    def disc(self, cx, cy, r, c, inner=-1.0):
        for y in range(self.h):
            for x in range(self.w):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if inner < d <= r:
                    self.dot(x, y, c)

    def line(self, x0, y0, x1, y1, c, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0)) * 4 + 1
        for i in range(steps + 1):
            x = x0 + (x1 - x0) * i / steps
            y = y0 + (y1 - y0) * i / steps
            for dx in range(width):
                for dy in range(width):
                    self.dot(int(round(x)) + dx, int(round(y)) + dy, c)

    def diamond(self, c, margin=1):
        cx, cy = (self.w - 1) / 2, (self.h - 1) / 2
        for y in range(self.h):
            for x in range(self.w):
                if abs(x - cx) / (cx - margin + 0.5) + abs(y - cy) / (cy - margin + 0.5) <= 1:
                    self.dot(x, y, c)

    def xpm(self, name):
        used = sorted({c for row in self.px for c in row})
        ident = name.replace('-', '_')
        lines = ['/* XPM */', 'static const char* %s[] = {' % ident,
                 '"%d %d %d 1",' % (self.w, self.h, len(used))]
        lines += ['"%s c %s",' % (c, COLOURS[c]) for c in used]
        lines += ['"%s",' % ''.join(row) for row in self.px]
        lines[-1] = lines[-1].rstrip(',')
        lines.append('};')
        return '\n'.join(lines) + '\n'


def stripes(colours, vertical, width=16, height=11):
    canvas = Canvas(width, height)
    n = len(colours)
    for i, c in enumerate(colours):
        if vertical:
            canvas.rect(i * width // n, 0, (i + 1) * width // n, height, c)
        else:
            canvas.rect(0, i * height // n, width, (i + 1) * height // n, c)
    return canvas


def nordic_cross(field, cross):
    canvas = Canvas(16, 11, field)
    canvas.rect(4, 0, 7, 11, cross)
    canvas.rect(0, 4, 16, 7, cross)
    return canvas


def flags():
    uk = Canvas(16, 11, 'n')
    uk.line(0, 0, 15, 10, 'w', 2)
    uk.line(0, 10, 15, 0, 'w', 2)
    uk.line(0, 0, 15, 10, 'r')
    uk.line(0, 10, 15, 0, 'r')
    uk.rect(6, 0, 10, 11, 'w')
    uk.rect(0, 4, 16, 7, 'w')
    uk.rect(7, 0, 9, 11, 'r')
    uk.rect(0, 5, 16, 6, 'r')
    spain = stripes('ryyr', False)
    spain.rect(0, 0, 16, 3, 'r')
    spain.rect(0, 3, 16, 8, 'y')
    spain.rect(0, 8, 16, 11, 'r')
    japan = Canvas(16, 11, 'w')
    japan.disc(8, 5.5, 3.3, 'r')
    china = Canvas(16, 11, 'r')
    china.disc(3.5, 3.5, 1.8, 'y')
    for x, y in ((6, 1), (7, 3), (7, 5), (6, 6)):
        china.dot(x, y, 'y')
    portugal = Canvas(16, 11, 'r')
    portugal.rect(0, 0, 6, 11, 'G')
    portugal.disc(6, 5.5, 2.2, 'y')
    brazil = Canvas(16, 11, 'G')
    brazil.diamond('y')
    brazil.disc(8, 5.5, 2.6, 'n')
    korea = Canvas(16, 11, 'w')
    korea.disc(8, 5.5, 3.0, 'n')
    korea.rect(0, 6, 16, 11, 'w')
    korea.disc(8, 5.5, 3.0, 'R')
    korea.rect(0, 6, 16, 11, 'w')
    for y in range(6, 11):
        for x in range(16):
            if math.hypot(x + 0.5 - 8, y + 0.5 - 5.5) <= 3.0:
                korea.dot(x, y, 'n')
    for x, y in ((2, 2), (13, 2), (2, 8), (13, 8)):
        korea.dot(x, y, 'k')
    iran = stripes('gwr', False)
    iran.dot(8, 5, 'r')
    czech = stripes('wr', False)
    for y in range(11):
        for x in range(16):
            if x <= 7 - abs(y - 5) * 7 / 5.5:
                czech.dot(x, y, 'n')
    turkey = Canvas(16, 11, 'r')
    turkey.disc(6, 5.5, 3.2, 'w')
    turkey.disc(7, 5.5, 2.6, 'r')
    turkey.dot(10, 5, 'w')
    turkey.dot(11, 5, 'w')
    slovakia = stripes('wbr', False)
    slovakia.rect(3, 2, 7, 8, 'r')
    slovakia.rect(4, 3, 6, 7, 'w')
    return {
        'flag_uk': uk,
        'flag_france': stripes('bwr', True),
        'flag_spain': spain,
        'flag_germany': stripes('kry', False),
        'flag_sweden': nordic_cross('B', 'y'),
        'flag_italia': stripes('Gwr', True),
        'flag_japan': japan,
        'flag_china': china,
        'flag_poland': stripes('wr', False),
        'flag_russia': stripes('wbr', False),
        'flag_portugal': portugal,
        'flag_netherland': stripes('rwb', False),
        'flag_brazil': brazil,
        'flag_south_korea': korea,
        'flag_iran': iran,
        'flag_czech_republic': czech,
        'flag_hungary': stripes('rwG', False),
        'flag_romania': stripes('byr', True),
        'flag_turkey': turkey,
        'flag_slovakia': slovakia,
    }


def check(colour, background=None):
    canvas = Canvas(16, 16)
    if background:
        canvas.rect(1, 1, 15, 15, background)
    canvas.line(3, 8, 6, 11, colour, 2)
    canvas.line(6, 11, 12, 4, colour, 2)
    return canvas


def cross(colour):
    canvas = Canvas(16, 16)
    canvas.line(3, 3, 12, 12, colour, 2)
    canvas.line(3, 12, 12, 3, colour, 2)
    return canvas


def ring(colour, fill=None):
    canvas = Canvas(16, 16)
    canvas.disc(8, 8, 7, colour)
    if fill:
        canvas.disc(8, 8, 5.5, fill)
    return canvas


def symbols():
    step = Canvas(16, 16)
    step.rect(2, 2, 14, 14, 'e')
    step.rect(4, 4, 12, 12, 'w')
    loosening = ring('B', 'w')
    loosening.rect(8, 0, 16, 8, ' ')
    loosening.line(8, 1, 11, 1, 'B', 2)
    plus = Canvas(16, 16)
    plus.rect(7, 2, 9, 14, 'g')
    plus.rect(2, 7, 14, 9, 'g')
    minus = Canvas(16, 16)
    minus.rect(2, 7, 14, 9, 'o')
    abort = Canvas(16, 16)
    abort.rect(3, 3, 13, 13, 'r')
    reset = ring('B', 'w')
    reset.rect(6, 6, 10, 10, 'B')
    unit = Canvas(16, 16)
    unit.rect(2, 3, 14, 13, 'd')
    unit.rect(3, 4, 13, 7, 'B')
    unit.rect(4, 9, 6, 11, 'g')
    return {
        'ok': check('g'),
        'nok': cross('r'),
        'step': step,
        'stepOk': check('w', 'g'),
        'spindle': ring('e', 'l'),
        'spindleOk': ring('g', 'G'),
        'spindleWhite': ring('d', 'w'),
        'loosening': loosening,
        'batchIncrement': plus,
        'batchDecrement': minus,
        'batchAbort': abort,
        'batchReset': reset,
        'tighteningUnit': unit,
    }


def main():
    icons = dict(symbols())
    icons.update(flags())
    entries = []
    for name in sorted(icons):
        with open(os.path.join(HERE, name + '.xpm'), 'w') as out:
            out.write(icons[name].xpm(name))
        entries.append('        <file alias="img/icones/%s.png">icons/%s.xpm</file>' % (name, name))
    qrc = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '    <qresource prefix="/">']
    qrc += entries
    qrc += ['    </qresource>', '</RCC>']
    with open(os.path.join(HERE, '..', 'UtilsIcons.qrc'), 'w') as out:
        out.write('\n'.join(qrc) + '\n')


if __name__ == '__main__':
    main()
