#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_settings_custom: deciphered custom settings texts at the
edges of the INI reader's rules and of the three values' conversions."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "common"))
from seed_files import write  # noqa: E402

here = os.path.dirname(__file__)
out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "corpus", "settings_custom")
PLAIN = "[Application]\nTitle=Line 4 tools\n[Display]\nAcceleration_ramp_up=true\n[Acces_Right]\nToolAccessory=3\n"
seeds = {
    "plain": PLAIN,
    "crlf": PLAIN.replace("\n", "\r\n"),
    "lone_cr": PLAIN.replace("\n", "\r"),
    "names_in_other_case": "[APPLICATION]\ntitle=x\n[display]\nACCELERATION_RAMP_UP=1\n[acces_right]\ntoolaccessory=12\n",
    "spaces_around_equals": "[Application]\nTitle = Spaced\n[Acces_Right]\nToolAccessory= 5\n[Display]\nAcceleration ramp up=false\n",
    "unit_line": "[Acces_Right]\n@Nm\nToolAccessory=9\n[Display]\nAcceleration_ramp_up@x\n",
    "value_on_a_later_line": "[Application]\nTitle=\n;\n  Later title\n[Acces_Right]\nToolAccessory=\n[Display]\nAcceleration_ramp_up=1\n",
    "comment_after_value": "[Application]\nTitle=Kept; dropped\n[Acces_Right]\nToolAccessory=7;8\n",
    "second_section_and_key": "[Acces_Right]\nToolAccessory=1\nToolAccessory=2\n[Acces_Right]\nToolAccessory=3\n",
    "before_any_section": "ToolAccessory=4\nTitle=none\n[Application]\n",
    "broken_header_ends_section": "[Acces_Right]\n[broken\nToolAccessory=6\n[Application] trailing\nTitle=t\n",
    "header_inside_a_line": "x [Display] y\nAcceleration_ramp_up=FALSE\n",
    "numbers": "[Acces_Right]\nToolAccessory=2147483647\n[Application]\nTitle=-2147483648\n",
    "number_past_int": "[Acces_Right]\nToolAccessory=4294967304\n",
    "number_negative": "[Acces_Right]\nToolAccessory=-0012\n",
    "number_with_blank_inside": "[Acces_Right]\nToolAccessory=1 2\n",
    "number_not_decimal": "[Acces_Right]\nToolAccessory=0x10\n",
    "switch_words": "[Display]\nAcceleration_ramp_up=False\n[Display]\nAcceleration_ramp_up=true\n",
    "switch_zero": "[Display]\nAcceleration_ramp_up=0\n",
    "switch_empty": "[Display]\nAcceleration_ramp_up\n=\n",
    "quoted_title": "[Application]\nTitle=\"Quoted \"\"twice\"\n",
    "title_beyond_ascii": "[Application]\nTitle=Gr\u00fc\u00dfe \u4e2d\n",
    "no_final_line_end": "[Acces_Right]\nToolAccessory=11",
    "empty_key": "[Acces_Right]\n=5\nToolAccessory\n",
}
write(out, seeds)
