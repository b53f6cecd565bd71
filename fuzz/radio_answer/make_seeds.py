#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_radio_answer: runs of AT answers of both modules, each
behind its command byte and length (see the harness)."""
import os
import sys

out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "corpus", "radio_answer")
os.makedirs(out, exist_ok=True)

ODIN, BLUE = 0x00, 0x01
KIND1, KIND2, KIND3 = 0x00, 0x04, 0x02

# Read commands
R = dict(DESACTIVATE=0, ACTIVATE=1, MANUFACTURER=2, MODEL=3, SW_VERSION=4, NETWORK=5, IPV4_MODE=6,
         IPV4_ADDRESS=7, SUBNET=8, GATEWAY=9, MAC=10, PORT=11, PEER=12, SSID=13, SECURITY=14,
         ENCRYPTION=15, CERTIFICATE=16, DOMAIN=17, USERNAME=18, RADIO_BAND=19, DATA_RATE=20,
         DOMAINNAME=21, HOSTNAME=22, PERFORMANCE=23, RESTART=24, BLOCK_ACK=25, QOS=26, RSSI=27)
# Write commands
W = dict(ENTER=0, SW_VERSION=3, SSID=16, SECURITY_KEY=19, GET_LIST=27, REMOVE=28, IMPORT=29,
         SPECIFIC=32, FORCE_WORLD=33, RESTART=34, PERFORMANCE=43, BLOCK_ACK=44, QOS=45)


def ok(*lines):
    return "".join("\r\n" + line for line in lines) + "\r\nOK\r\n"


def run(setup, exchanges):
    data = bytes([setup])
    for command, answer in exchanges:
        raw = answer.encode("utf-8") if isinstance(answer, str) else answer
        data += bytes([command, len(raw)]) + raw
    return data


odin_read = [
    (R["DESACTIVATE"], ok()),
    (R["MANUFACTURER"], ok("u-blox")),
    (R["IPV4_MODE"], ok("+UWSC:0,100,2")),
    (R["MAC"], ok("+UWAPMACADDR:D4CA6E000001")),
    (R["PORT"], ok("+UDSC:0,1,5000,1")),
    (R["PEER"], ok('+UDDRP:0,"tcp://192.168.1.2:5000/?flags=3&keepAlive=5000+1000+5",2')),
    (R["SSID"], ok('+UWSC:0,2,"my net a\\5Cb"')),
    (R["SECURITY"], ok("+UWSC:0,5,2")),
    (R["USERNAME"], ok('+UWSC:0,10,"user"')),
    (R["DOMAINNAME"], ok('+UWSC:0,11,"corp"')),
    (R["DOMAIN"], ok("+UWSSTAT:8,1")),
    (R["RADIO_BAND"], ok("+UWCL:1,6,,11")),
    (R["HOSTNAME"], ok('+UNHN:"tool-7"')),
    (R["RSSI"], ok("+UWCFG:6,-70")),
    (R["MODEL"], ok("ODIN-W262")),
    (R["SW_VERSION"], ok("7.2.0-019")),
    (R["IPV4_ADDRESS"], ok("+UWSC:0,101,192.168.1.10")),
    (R["SUBNET"], ok("+UWSC:0,102,255.255.255.0")),
    (R["GATEWAY"], ok("+UWSC:0,103,192.168.1.1")),
    (R["BLOCK_ACK"], ok("+UWCFG:23,1")),
    (R["QOS"], ok("+UWCFG:27,0")),
    (R["ACTIVATE"], "\r\nERROR\r\n"),
]
odin_write = [
    (0x80 | W["ENTER"], "\r\nOK\r\n"),
    (0x80 | W["SW_VERSION"], ok("7.0.2-015")),
    (0x80 | W["SSID"], "\r\nOK\r\n"),
    (0x80 | W["GET_LIST"], ok("CA,root", "CC,ClientCertificate.pem", "PK,ClientPrivateKey.pem", "XX,other")),
    (0x80 | W["REMOVE"], "\r\nERROR\r\n"),
    (0x80 | W["IMPORT"], "\r\n>"),
    (0x80 | W["SPECIFIC"], "\r\nERROR\r\n"),
    (0x80 | W["FORCE_WORLD"], "\r\nERROR\r\n"),
    (0x80 | W["PERFORMANCE"], "\r\nERROR\r\n"),
    (0x80 | W["BLOCK_ACK"], "\r\nERROR\r\n"),
    (0x80 | W["QOS"], "\r\nOK\r\nERROR\r\n"),
    (0x80 | W["RESTART"], "\r\nOK\r\n+STARTUP\r\n"),
]
odin_events = [
    (R["SSID"], "\r\n+UUWLE:0,32A1B2C3D4E5,1\r\n+UWSC:0,2,\"net\"\r\nOK\r\n"),
    (R["RESTART"], "\r\n+STARTUP\r\nOK\r\n"),
    (R["PORT"], ok("+UDSC:0,0")),
    (R["PEER"], ok('+UDDRP:0,"",2')),
    (R["SW_VERSION"], b"\r\n7.0.2-014\r\nOK\r\n\x00junk"),
]
blue_read = [
    (R["MANUFACTURER"], ok('*AILVI:"connectBlue","OWS451","x","y","4.0.0"')),
    (R["NETWORK"], ok("*ANIP:192.168.1.10,255.255.255.0,192.168.1.1")),
    (R["IPV4_MODE"], ok("*ANDHCP:1")),
    (R["MAC"], ok("*AILBA:0012F3000001")),
    (R["PORT"], ok("*AMTL:5000,1")),
    (R["PEER"], ok('*ADRDRP:"tcp://192.168.1.2:5000",2,0,"KVR7"')),
    (R["SSID"], ok('*AGSSID:"Brevandel_1"')),
    (R["SECURITY"], ok("*AGAM:2")),
    (R["ENCRYPTION"], ok("*AGEM:4")),
    (R["DOMAIN"], ok("*AMRD:133")),
    (R["USERNAME"], ok('*AGUN:"user"')),
    (R["RADIO_BAND"], ok("*AGCL:1,6,11,36")),
    (R["DATA_RATE"], ok("*AGRTE:21,1")),
    (R["DOMAINNAME"], ok('*AGDN:"corp"')),
    (R["HOSTNAME"], ok('*ANHN:"tool-7"')),
    (R["QOS"], ok("1")),
    (R["RSSI"], ok("58")),
    (R["RESTART"], ok()),
]
blue_write = [
    (0x80 | W["ENTER"], ""),
    (0x80 | W["GET_LIST"], ok('*AFULS:"ClientCertificate.pem",1200', '*AFULS:"ClientPrivateKey.pem",900')),
    (0x80 | W["REMOVE"], "\r\nERROR\r\n"),
    (0x80 | W["IMPORT"], b"C"),
    (0x80 | W["QOS"], "\r\nERROR\r\n"),
    (0x80 | W["RESTART"], ""),
]

seeds = {
    "odin_read": run(ODIN | KIND2, odin_read),
    "odin_read_kind1": run(ODIN | KIND1, odin_read + odin_events),
    "odin_write": run(ODIN | KIND2, odin_write),
    "odin_write_kind3": run(ODIN | KIND3, odin_write),
    "blue_read": run(BLUE | KIND2, blue_read),
    "blue_write": run(BLUE | KIND1, blue_write),
    "incomplete": run(ODIN | KIND2, [(R["SSID"], "\r\n+UWSC:0,2,\"x\"\r\n"), (R["IPV4_MODE"], "OK")]),
}
for name, data in seeds.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)
