#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_wifi_param_file: parameter files of both modules as the
export lays them out, each behind the byte that chooses the module, the tool kind and the
server-port flag (see the harness)."""
import os
import sys

out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "corpus", "wifi_param_file")
os.makedirs(out, exist_ok=True)

ODIN, BLUE = 0x00, 0x01
KIND1, KIND2, KIND3 = 0x00, 0x04, 0x02
SERVER_PORT = 0x08


def blocks(end, items):
    text = ""
    for label, lines in items:
        text += "# " + label + "\n" + "".join(line + end + "\n" for line in lines) + "\n"
    return text


def header(card):
    return "# " + card + " Wifi-Station Config (file generated 15.12.2026 - 10:00:00 - OVikConfig 1.3.2.0 )\n\n"


odin_top = ("# Reset configuration 0\nAT+UWSCA=0,0\n\n# Desactivate Wifi station\nAT+UWSCA=0,4\n\n"
            "# Active station at start up\nAT+UWSC=0,0,1\n######## DO NOT REMOVE WHAT IS ABOVE\n\n")
odin_bottom = ("######## DO NOT REMOVE WHAT IS BELOW\n# Save configuration 0\nAT+UWSCA=0,1\n\n"
               "# Load configuration 0\nAT+UWSCA=0,2\n\n# Activate configuration 0\nAT+UWSCA=0,3\n\n"
               "# Store configuration (profile 0)\nAT&W0\n\n# Module switch OFF\nAT+CPWROFF\n")
odin_body = blocks("\r\n", [
    ("DEFAULT_REMOTE_PEER_DISABLE_WRITE", ['AT+UDDRP=0,"",2']),
    ("IPV4_MODE_WRITE", ["AT+UWSC=0,100,1"]),
    ("DEFAULT_REMOTE_PEER_WRITE", ['AT+UDDRP=0,"tcp://192.168.1.2:5000/?flush_tx=1&keepAlive=5000+1000+5",2']),
    ("SSID_WRITE", ['AT+UWSC=0,2,"Brevandel_1"']),
    ("SECURITY_TYPE_WRITE", ["AT+UWSC=0,5,2"]),
    ("USERNAME_WRITE", ['AT+UWSC=0,10,"user\\5Cname"']),
    ("DOMAINNAME_WRITE", ['AT+UWSC=0,11,"corp\\22x"']),
    ("SECURITY_KEY_WRITE", ["AT+UWSC=0,15,0", 'AT+UWSC=0,8,"throwaway"']),
    ("RADIO_BAND_WRITE", ["AT+UWCL=1,6,11,36,100"]),
    ("HOSTNAME_WRITE", ['AT+UNHN="tool-7"']),
    ("RSSI_THRESHOLD_WRITE", ["AT+UWCFG=6,-70"]),
    ("FORCE_WORLD_MODE", ["AT+UWCFG=11,0"]),
    ("IPV4_ADRESS_WRITE", ["AT+UWSC=0,101,192.168.1.10"]),
    ("SUBNET_MASK_WRITE", ["AT+UWSC=0,102,255.255.255.0"]),
    ("GATEWAY_WRITE", ["AT+UWSC=0,103,192.168.1.1"]),
    ("COMMUNICATION_PORT_WRITE", ["AT+UDSC=0,0,1,0,0", "AT+UDSC=0,1,5000,1"]),
    ("PERFORMANCE_PARAMETERS_WRITE", ["AT+UDCFG=104,1", "AT+UWCFG=17,0x00404040"]),
    ("BLOCK_ACK_WRITE", ["AT+UWCFG=23,1"]),
    ("QUALITY_OF_SERVICE_WRITE", ["AT+UWCFG=27,1"]),
])
blue_body = blocks("\r", [
    ("IPV4_MODE_WRITE", ["AT*ANDHCP=0,1"]),
    ("DEFAULT_REMOTE_PEER_WRITE", ['AT*ADWDRP=0,"tcp://192.168.1.2:5000",2,0,"KVR7",1']),
    ("SSID_WRITE", ['AT*AGSSID="Brevandel_1",1']),
    ("SECURITY_TYPE_WRITE", ["AT*AGAM=2,1"]),
    ("USERNAME_WRITE", ['AT*AGUN="user",1']),
    ("DOMAINNAME_WRITE", ['AT*AGDN="corp",1']),
    ("SECURITY_KEY_WRITE", ['AT*AGFP="throwaway",1']),
    ("RADIO_BAND_WRITE", ["AT*AGCL=1,6,11,36,1"]),
    ("HOSTNAME_WRITE", ['AT*ANHN="tool-7",1']),
    ("RSSI_THRESHOLD_WRITE", ["ATS4012=58"]),
    ("NETWORK_WRITE", ["AT*ANIP=192.168.1.10,255.255.255.0,192.168.1.1,1"]),
    ("ENCRYPTION_TYPE_WRITE", ["AT*AGEM=4,1"]),
    ("REGULATORY_DOMAIN_WRITE", ["AT*AMRD=133,1"]),
    ("DATA_RATE_WRITE", ["AT*AGRTE=12,1,1"]),
    ("SPECIFIC_PARAMS_WRITE", ["ATS3003=50", "ATS3031=120", "AT*ADNRP=0,1", "AT*AMPM=1,1"]),
    ("COMMUNICATION_PORT_WRITE", ["AT*AMTL=5000,1,1"]),
    ("QUALITY_OF_SERVICE_WRITE", ["ATS3023=1"]),
])

seeds = {
    "odin_file": (ODIN | KIND2, header("ODIN") + odin_top + odin_body + odin_bottom),
    "odin_kind1": (ODIN | KIND1, header("ODIN") + odin_top + odin_body + odin_bottom),
    "blue_file": (BLUE | KIND2 | SERVER_PORT, header("CONNECT BLUE") + blue_body + "# End\n"),
    "blue_kind3": (BLUE | KIND3, header("CONNECT BLUE") + blue_body + "# End\n"),
    "comments_only": (ODIN | KIND2, "# nothing but comments\n\n   \n# End\n"),
    "odin_line_on_blue": (BLUE | KIND2, 'AT+UWSC=0,2,"net"\r\nAT+UWSCA=0,1\rAT+UWSCA=0,2\n'),
    "blue_line_on_odin": (ODIN | KIND2, "AT*ANIP=10.0.0.2,255.0.0.0,10.0.0.1,1\r\n"),
}
for name, (setup, text) in seeds.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(bytes([setup]) + text.encode("utf-8"))
