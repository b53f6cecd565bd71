#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_station_settings: a byte of choices (1 the upgrade run's
debug file, 2 a production run, 4 a spare-part run, 8 no file), then the file, at the edges
of each key's reading: every key given another value than its default, keys missing, texts
that are no number or switch, numbers at an int's ends, lists, escapes and values the
library decodes itself."""
import os
import sys

here = os.path.dirname(__file__)
out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "corpus", "station_settings")
os.makedirs(out, exist_ok=True)
COM = ("[serial_com]\nSerialComTimeOut=11\nATCmdMaxRetries=4\nATCmdReadTimeOut=101\nATCmdWriteReplay=102\n"
       "ATCmdEscapeTime=2001\nATCmdAnswerTimeOut=1999\nATCmdEscapeChar=+\nYarvCmdReadTimeOut=103\n"
       "YarvCmdMaxRetries=5\nYarvCmdBootTime=2002\ndebug=false\n")
DEBUG = ("[upgrade_debug]\nstep_main_bank0=false\nstep_main_bank1=false\nstep_display_bank0=false\n"
         "step_display_bank1=false\nstep_erase_eeprom=true\nstep_format_nand=false\nstep_write_tool_params=true\n"
         "step_update_checksum=false\ndelay_eeprom=3001\ndelay_return_appli=15001\ndelay_tool_reboot=15002\n"
         "delay_restart_knest=5001\ndelay_write_tool_params=5002\n")
seeds = {
    "com_every_key": (0, COM),
    "com_no_file": (8, ""),
    "com_empty_file": (0, ""),
    "com_not_numbers": (0, "[serial_com]\nATCmdMaxRetries=three\nATCmdAnswerTimeOut=-1\nATCmdReadTimeOut= 7 \n"
                           "YarvCmdBootTime=2147483648\nYarvCmdMaxRetries=-2147483648\ndebug=0\n"),
    "com_answer_bound_blanks": (0, "[serial_com]\nATCmdAnswerTimeOut=\" 250 \"\nATCmdEscapeChar=\"\"\n"),
    "com_lists": (0, "[serial_com]\nATCmdWriteReplay=1,2\nATCmdAnswerTimeOut=300,\ndebug=true,false\n"
                     "ATCmdEscapeChar=\\,\n"),
    "com_escaped_key": (0, "[serial_com]\nATCmd%45scapeTime=9\nSerialComTimeOut=\\x31\n"),
    "com_streamed_value": (0, "[serial_com]\nATCmdReadTimeOut=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"),
    "com_general_and_other_case": (0, "SerialComTimeOut=1\n[Serial_Com]\nATCmdMaxRetries=9\n[serial_com]\ndebug=FALSE\n"),
    "debug_every_key": (1, DEBUG),
    "debug_every_key_production_spare": (7, DEBUG),
    "debug_no_file_spare": (13, ""),
    "debug_no_file_production": (11, ""),
    "debug_file_without_delays_spare": (5, "[upgrade_debug]\nstep_main_bank1=false\n"),
    "debug_switch_words": (3, "[upgrade_debug]\nstep_erase_eeprom=False\nstep_write_tool_params=0\n"
                              "step_format_nand=no\nstep_update_checksum=\nstep_main_bank0=1\n"),
    "debug_numbers_at_ends": (1, "[upgrade_debug]\ndelay_eeprom=2147483647\ndelay_return_appli=-2147483648\n"
                                 "delay_tool_reboot=4294967296\ndelay_restart_knest=+5\ndelay_write_tool_params=0x10\n"),
    "debug_set_aside": (5, "[upgrade_debug]\ndelay_eeprom=1\nx=@ByteArray(a)\n"),
    "debug_malformed_line": (1, "[upgrade_debug]\ndelay_eeprom=1\n=2\n[broken\n"),
}
for name, (choice, text) in seeds.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(bytes([choice]) + text.encode())
