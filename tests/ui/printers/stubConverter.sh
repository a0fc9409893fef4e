#!/bin/sh
# Stands in for the packed-job converter. It writes its arguments, one per line, to
# $STUB_CONVERTER_LOG, waits while $STUB_CONVERTER_GATE names a file that does not exist
# yet (at most 30 s), says something on both output streams, writes the output file (its
# last argument), and then ends as $STUB_CONVERTER_EXIT says: a number is the exit code,
# "crash" kills the converter with a signal.
: > "$STUB_CONVERTER_LOG"
for argument in "$@"; do printf '%s\n' "$argument" >> "$STUB_CONVERTER_LOG"; done
if [ -n "$STUB_CONVERTER_GATE" ]; then
  waited=0
  while [ ! -e "$STUB_CONVERTER_GATE" ] && [ $waited -lt 600 ]; do
    sleep 0.05
    waited=$((waited + 1))
  done
fi
echo "converting $#"
echo "stub warning" >&2
for last in "$@"; do :; done
printf 'BIN' > "$last"
if [ "$STUB_CONVERTER_EXIT" = crash ]; then kill -9 $$; fi
exit "${STUB_CONVERTER_EXIT:-0}"
