#!/usr/bin/env bash
# Writes the seed corpus of fuzz_pkcs12: PKCS#12 files made here from a throwaway key and
# self-signed certificates, each behind its pass-phrase length and pass phrase (see the
# harness). Nothing of it is a real certificate.
set -euo pipefail
out="${1:-$(dirname "$0")/../corpus/pkcs12}"
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

subject() { openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
  -subj "/CN=$1" -keyout "$1.key" -out "$1.crt" 2>/dev/null; }
subject fuzz-leaf
subject fuzz-ca1
subject fuzz-ca2
cat fuzz-ca1.crt fuzz-ca2.crt >chain.crt

pass=throwaway
p12() { # name, pass phrase, options...
  local name=$1 phrase=$2
  shift 2
  openssl pkcs12 -export -passout "pass:$phrase" -iter 1 "$@" -out "$name.p12" 2>/dev/null
  { printf "\\x$(printf %02x ${#phrase})%s" "$phrase"; cat "$name.p12"; } >"$out/$name"
}
p12 leaf "$pass" -inkey fuzz-leaf.key -in fuzz-leaf.crt
p12 chain "$pass" -inkey fuzz-leaf.key -in fuzz-leaf.crt -certfile chain.crt
p12 empty_pass "" -inkey fuzz-leaf.key -in fuzz-leaf.crt
p12 no_key "$pass" -nokeys -in fuzz-leaf.crt
p12 no_certificate "$pass" -nocerts -inkey fuzz-leaf.key
p12 no_mac "$pass" -nomac -inkey fuzz-leaf.key -in fuzz-leaf.crt
p12 plain "$pass" -keypbe NONE -certpbe NONE -inkey fuzz-leaf.key -in fuzz-leaf.crt
p12 legacy "$pass" -legacy -inkey fuzz-leaf.key -in fuzz-leaf.crt
# The right file with a wrong pass phrase.
{ printf '\x05wrong'; cat leaf.p12; } >"$out/wrong_pass"
