#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_station_param_file: parameter files of the station's Wi-Fi
page, as its export writes them and at the edges of the import's rules."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "common"))
from seed_files import write  # noqa: E402

here = os.path.dirname(__file__)
out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "corpus", "station_param_file")
EXPORT = ["AT*AGAM=4,1", "AT*AGEM=2,1", 'AT*AGUN="user",1', 'AT*AGSSID="net",1', "ATS3003=1", "ATS3031=2",
          "ATS5000=3", "ATS5001=4", "ATS5002=5", "ATS5003=6", "AT*AGRTE=11,1,1", "AT*AMTL=4545,1,1",
          "AT*ADNRP=1,1", 'AT*ADWDRP=0,"tcp://10.0.0.2:4545",2,0,"KVR7",1', "AT*ACCB=1,1", "AT*AMRD=2,1",
          "AT*AGCL=1,6,11,1", "AT*ANDHCP=0,1", "AT*ANIP=10.0.0.9,255.255.255.0,10.0.0.1,1", 'AT*AGFPWI=1,"key",1']
seeds = {
    "export": "\r\n".join(EXPORT) + "\r\n",
    "export_lf": "\n".join(EXPORT),
    "utf8_bom": "\ufeff" + "\r\n".join(EXPORT[:4]) + "\r\n",
    "other_module_in_the_middle": "\r\n".join(EXPORT[:3] + ["AT+UWSC=0,2,\"x\""] + EXPORT[3:]) + "\r\n",
    "other_module_bare": "AT*AGAM=1,1\r\nAT+UWSC\r\nAT*AGEM=1,1\r\n",
    "quotes_and_escapes": 'AT*AGSSID="a"b"c",1\r\nAT*AGUN="\\22\\5C\\e2\\82\\ac\\4",1\r\nAT*AGFPWI=1,"k\\",1\r\n'
                          'AT*AGSSID="\\zz\\0",1\r\nAT*AGUN=noquote\r\nAT*AGSSID="",1\r\n',
    "carriage_returns_inside": "AT*AGAM=\r1\r,1\r\nAT\r*AGEM=2\r\n",
    "lines_without_equals": "AT*AGAM\r\nATS3003\r\nAT*AGCL\r\nAT*ANIP\r\n",
    "missing_fields": "AT*AGRTE=\r\nAT*ANIP=1.2.3.4\r\nAT*ADWDRP=0\r\nATS5000=\"7\"x\",1\r\nAT*AGCL=\r\nAT*AGCL=1\r\n",
    "peers": 'AT*ADWDRP=0,"udp://h",2\r\nAT*ADWDRP=0,"h:1",2\r\nAT*ADWDRP=0,"tcp://:9://x:8",2\r\nAT*ADWDRP=0,udp://a:b\r\n',
    "keys_in_other_case_and_blanks": "at*agam=1,1\r\n AT*AGEM=1,1\r\nAT*AGEM =3,1\r\nAT*AGEM=4,1\r\n",
    "second_equals": "AT*AMTL=1=2,1\r\nAT*AGAM==5\r\n",
    "empty": "",
    "no_final_line_end": "AT*AMRD=2,1",
}
seeds["utf16_bom"] = ("\r\n".join(EXPORT[:4]) + "\r\n").encode("utf-16")
write(out, seeds)
