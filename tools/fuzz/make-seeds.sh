#!/usr/bin/env bash
# Writes the seed corpora of the fuzz targets from the files in the source tree, run from
# its root:  tools/fuzz/make-seeds.sh OUT-FOLDER
#   OUT/model    every test model, led by the byte that picks its extension for
#                model_reader_fuzz (0 .stl, 1 .ply, 2 .obj, 3 .amf)
#   OUT/profile  for profile_folder_fuzz, the parts separated by a NUL byte in the order
#                the target reads them: every key file of each authored printer model
#                with that model's machine file and profile list, and the factory PLA
#                profile of each model with the machine file and list of every other
set -euo pipefail
out=$1
mkdir -p "$out/model" "$out/profile"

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
