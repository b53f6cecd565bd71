#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_station_answers: the module's answers to every read the
station's Wi-Fi control makes, and the file list, at the edges of the answers' forms."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "common"))
from seed_files import write  # noqa: E402

here = os.path.dirname(__file__)
out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "corpus", "station_answers")
# The target's request table, in its order: key, request line, a value the module answers.
READS = [("*AILBA", "AT*AILBA?\r\n", "0012F3ABCDEF"), ("*ANDHCP", "AT*ANDHCP?\r\n", "1"),
         ("*ANIP", "AT*ANIP?\r\n", "10.0.0.5,255.255.255.0,10.0.0.1"), ("*AGSSID", "AT*AGSSID?\r\n", '0,"Shop"'),
         ("ATS3003", "ATS3003?\r\n", None), ("ATS3031", "ATS3031?\r\n", None), ("ATS5000", "ATS5000?\r\n", None),
         ("ATS5001", "ATS5001?\r\n", None), ("ATS5002", "ATS5002?\r\n", None), ("ATS5003", "ATS5003?\r\n", None),
         ("*AMTL", "AT*AMTL?\r\n", "4545,1"), ("*ADRDRP", "AT*ADRDRP=0\r", '"tcp://10.0.0.2:4545",2,0,"KVR7"'),
         ("*AGUN", "AT*AGUN?\r\n", '"user"'), ("*AGAM", "AT*AGAM?\r\n", "4"), ("*AMRD", "AT*AMRD?\r\n", "2"),
         ("*AGCL", "AT*AGCL?\r\n", "1,6,11"), ("*AGEM", "AT*AGEM?\r\n", "2"), ("*AGRTE", "AT*AGRTE?\r\n", "11,1"),
         ("*ACCB", "AT*ACCB?\r\n", "1"), ("*AILTI", "AT*AILTI?\r\n", "1,2,3"), ("*AILVI", "AT*AILVI?\r\n", "7.1"),
         ("*ADNRP", "AT*ADNRP?\r\n", "1"), ("*AGFPWI", "AT*AGFPWI?\r\n", '1,""'), ("ATS3023", "ATS3023?\r\n", None),
         ("*AMPM", "AT*AMPM?\r\n", None), ("*AMWS", "AT*AMWS?\r\n", None), ("*AGCERT", "AT*AGCERT?\r\n", "1"),
         ("*AGCERT", "AT*AGCERT?\r\n", "1"), ("*AFULS", "AT*AFULS?\r\n", '"certif.pem",12')]
FILE_LIST = len(READS)


def seed(index, answer):
    return bytes([index]) + (answer.encode("latin-1") if isinstance(answer, str) else answer)


seeds = {}
for i, (key, sent, value) in enumerate(READS):
    name = key.strip("*").lower() + "_" + str(i)
    line = "7" if value is None else key + ":" + value
    seeds[name] = seed(i, "\r\n" + line + "\r\nOK\r\n")
    seeds[name + "_echoed"] = seed(i, sent.rstrip("\n") + "\r\n" + line + "\r\nOK\r\n")
    seeds[name + "_error"] = seed(i, sent + "\r\nERROR\r\n")
    seeds[name + "_split"] = seed(i, "\r\n" + line[: len(line) // 2])
# Line ends, noise and the forms around the value.
seeds.update({
    "anip_lf_only": seed(2, "\n*ANIP:1.2.3.4\nOK\n"),
    "anip_cr_only_then_ok": seed(2, "\r*ANIP:1.2.3.4\r\r\nOK\r\n"),
    "anip_break_before_ok": seed(2, "\r\n*ANIP:1.2.3.4,255.0.0.0\r\n\r\nOK\r\n"),
    "anip_empty_value": seed(2, "\r\n*ANIP:\r\nOK\r\n"),
    "anip_noise_before_after": seed(2, b"\xfe\x80\x00\r\n*ANIP:1.2.3.4\r\nOK\r\n\xff*ANIP:9.9.9.9\r\n"),
    "anip_event_lines": seed(2, "\r\n+UUWLD:0,0\r\n*ANIP:1.2.3.4\r\n+UUNU:1\r\nOK\r\n"),
    "anip_key_inside_value": seed(2, "\r\nx*ANIP:1.2.3.4\r\nOK\r\n"),
    "anip_key_on_second_line": seed(2, "\r\nnoise\r\n*ANIP:1.2.3.4\r\nOK\r\n"),
    "anip_two_oks": seed(2, "\r\n*ANIP:1.2.3.4\r\nOK\r\n\r\nOK\r\n"),
    "anip_ok_alone": seed(2, "\r\nOK\r\n"),
    "anip_ok_at_start": seed(2, "\r\nOK\r\n*ANIP:1.2.3.4\r\nOK\r\n"),
    "anip_error_then_ok": seed(2, "\r\nERROR\r\n*ANIP:1.2.3.4\r\nOK\r\n"),
    "anip_other_echo": seed(2, "AT*AGAM?\r\n*ANIP:1.2.3.4\r\nOK\r\n"),
    "agssid_escapes": seed(3, '\r\n*AGSSID:0,"a\\22b\\5Cc\\e2\\82\\ac\\zz"\r\nOK\r\n'),
    "agssid_three_quotes": seed(3, '\r\n*AGSSID:0,"a"b"\r\nOK\r\n'),
    "agun_escapes": seed(12, '\r\n*AGUN:"u\\22\\5C\\41\\4"\r\nOK\r\n'),
    "agssid_no_quotes": seed(3, "\r\n*AGSSID:0,Shop\r\nOK\r\n"),
    "agssid_utf8_broken": seed(3, b'\r\n*AGSSID:0,"\xe2\x82"\r\nOK\r\n'),
    "register_padded": seed(4, "ATS3003?\r\n  7 \r\nOK\r\n"),
    "register_two_lines": seed(5, "\r\n7\r\n8\r\nOK\r\n"),
    "register_lf_ok_inside": seed(6, "\r\n7\nOK\r\n\r\nOK\r\n"),
    "register_echo_with_tab": seed(7, "ATS5001?\t\r\n7\r\nOK\r\n"),
    "register_high_bytes": seed(8, b"\xc0\xff\r\n7\r\nOK\r\n"),
    "peer_udp": seed(11, "\r\n*ADRDRP:udp://192.168.1.20:5000/,2\r\nOK\r\n"),
    "peer_no_scheme": seed(11, "\r\n*ADRDRP:host:1,2\r\nOK\r\n"),
    "peer_two_schemes": seed(11, "\r\n*ADRDRP:tcp://:9://x:8\r\nOK\r\n"),
    "peer_empty": seed(11, "\r\n*ADRDRP:\r\nOK\r\n"),
    "rate_one_field": seed(17, "\r\n*AGRTE:11\r\nOK\r\n"),
    "rate_empty": seed(17, "\r\n*AGRTE:\r\nOK\r\n"),
    "address_error": seed(0, "\r\nERROR\r\n"),
    "address_without_key": seed(0, "\r\nx\r\nOK\r\n"),
    "certificate_first_entry": seed(27, '\r\n*AGCERT:1,"c"\r\nOK\r\n'),
    "files": seed(FILE_LIST, "\r\n*AFULS:certif.pem,12\r\n*AFULS:certifKey.pem,4\r\n*AFULS:certif.pem,12\r\nOK\r\n"),
    "files_part": seed(FILE_LIST, b"\r\n*AFULS:a,1\x00b:c"),
    "files_zero_first": seed(FILE_LIST, b"\x00\r\n*AFULS:a,1\r\nOK\r\n"),
    "files_error": seed(FILE_LIST, "\r\n*AFULS:a,1\r\nERROR\r\n"),
    "files_empty": seed(FILE_LIST, "\r\nOK\r\n"),
    "files_ok_in_a_name": seed(FILE_LIST, "\r\n*AFULS:BOOK.pem,1::,2\r\nOK\r\n"),
    "nothing": seed(2, ""),
})
write(out, seeds)
