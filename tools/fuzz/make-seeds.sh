#!/usr/bin/env bash
# Writes the seed corpora of the fuzz targets from the files in the source tree, run from
# its root:  tools/fuzz/make-seeds.sh OUT-FOLDER
#   OUT/model    every test model, led by the byte that picks its extension for
#                model_reader_fuzz (0 .stl, 1 .ply, 2 .obj, 3 .amf)
#   OUT/profile  for profile_folder_fuzz, the parts separated by a NUL byte in the order
#                the target reads them: every key file of each authored printer model
#                with that model's machine file and profile list, and the factory PLA
#                profile of each model with the machine file and list of every other
#   OUT/printer  for printer_answer_fuzz: framed PJL replies (first byte 0) and SNMP
#                variables (first byte 1, then the type's index and the value's bytes)
set -euo pipefail
out=$1
mkdir -p "$out/model" "$out/profile" "$out/printer"

for file in tests/data/model/*.* tests/data/model/fuzz/*.*; do
  case "${file##*.}" in
    stl) byte='\000' ;; ply) byte='\001' ;; obj) byte='\002' ;; amf) byte='\003' ;; *) continue ;;
  esac
  { printf "$byte"; cat "$file"; } >"$out/model/$(basename "$file")"
done

seed() {  # seed NAME MACHINE PROFILE LIST
  { cat "$2"; printf '\0'; cat "$3"; printf '\0'; cat "$4"; } >"$out/profile/$1"
}
root=resources/profile
for model in "$root"/*/; do
  model=${model%/}
  name=$(basename "$model")
  for profile in "$model"/profile_setting_*.ini; do
    seed "$name-$(basename "$profile" .ini)" "$model/machine_setting_value.ini" "$profile" "$model/profile_list.xml"
  done
  for other in "$root"/*/; do
    other=${other%/}
    [ "$other" = "$model" ] && continue
    seed "$(basename "$other")-machine-$name-PLA" "$other/machine_setting_value.ini" \
         "$model/profile_setting_value_PLA.ini" "$other/profile_list.xml"
  done
done

pjl() {  # pjl NAME VARIABLE VALUE: the reply a printer frames for an inquiry
  printf '\000@PJL INQUIRE %s\r\n%s\r\n\f' "$2" "$3" >"$out/printer/$1"
}
pjl online PRINTONLINE Y
pjl colour FILACOLOR 255,0,0:0,0,255
pjl material FILAMATERIAL PLA:NA
pjl lengths FILALENGTH 300:250
pjl used FILAUSED 10:20
pjl security SECURITYPRINT '1,0a1b2c'
pjl name MECHNAME 'Lab Printer 1'
snmp() {  # snmp NAME TYPE VALUE: a variable of the answer type at index TYPE of the target's
          # table (0 octet string, 1 integer, 6 counter64, 10 no such object) with VALUE's
          # bytes (printf escapes), a number's lowest byte first
  printf "\\001\\$(printf '%03o' "$2")$3" >"$out/printer/$1"
}
snmp vendor 0 'TARVEL'
snmp category 0 '3D Machine'
snmp name-utf8 0 '\354\213\234\354\240\234\355\222\210 1'
snmp name-latin1 0 'Labor PL\301'
snmp security 0 '1,0a1b2c3d4e5f60718293a4b5c6d7e8f9'
snmp colours 0 '255,0,0:0,0,255'
snmp lengths 0 '300:250'
snmp state 1 '\003\000\000\000\000\000\000\000'
snmp memory 1 '\000\000\020\000\000\000\000\000'
snmp counter64 6 '\002\000\000\000\000\000\000\000\001\000\000\000\000\000\000\000'
snmp none 10 ''
