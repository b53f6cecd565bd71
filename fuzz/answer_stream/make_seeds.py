#!/usr/bin/env python3
"""Writes the seed corpus of the answer_stream target, in printable bytes: a
read answered whole, answered in two pieces, an answer with the module's
unsolicited lines in it, answers that come for an earlier request, and the
same on a line drained before each request (see fuzz_answer_stream.cpp)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
COMMANDS = 28  # RSSI_THRESHOLD_READ + 1
SSID_READ, SW_VERSION, NETWORK_READ, GATEWAY_READ = 13, 4, 5, 9


def char_for(value, modulo):
    return next(chr(c) for c in range(0x21, 0x7F) if c % modulo == value)


def request(command):
    return "0" + char_for(command, COMMANDS)


def arrive(text):
    # A length byte of at least 32: the text is padded with spaces.
    text = text.ljust(max(32, len(text)))
    return "1" + chr(len(text)) + text


def answer(pick, value, error=False, cut=None):
    value = value.ljust(32)
    return "2" + chr(0x30 + pick) + chr(len(value)) + value + ("1" if error else "0") + chr(cut or 0x7E)


WAIT = "3"


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "corpus", "answer_stream")
    os.makedirs(out, exist_ok=True)
    seeds = {
        "whole": request(SSID_READ) + answer(0, '0,"Hall 3"') + WAIT,
        "cut": request(SSID_READ) + answer(0, '0,"Hall 3"', cut=0x2A) + WAIT,
        "unsolicited": request(GATEWAY_READ) + arrive("+UUWLD:0,0\r\n") + answer(0, "0,192.168.1.1") + WAIT,
        "earlier_answer": request(SW_VERSION) + request(SSID_READ) + answer(0, "4.0.7") + answer(1, '0,"x"')
                          + WAIT,
        "error": request(NETWORK_READ) + answer(0, "", error=True) + WAIT + request(NETWORK_READ) + WAIT,
        "noise": request(SSID_READ) + arrive("\x7f\x7f garbage\r\nATI9\r\n\r\nOK\r\n") + answer(0, '0,"a"') + WAIT,
    }
    for name, text in list(seeds.items()):
        seeds["drained_" + name] = text
    for name, text in seeds.items():
        setup = "9" if name.startswith("drained_") else "0"
        with open(os.path.join(out, name), "wb") as f:
            f.write((setup + text).encode("latin-1"))


if __name__ == "__main__":
    main()
