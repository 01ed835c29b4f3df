#!/usr/bin/env bash
# The manual pages name every command and option the programs' usage texts offer, and groff
# reads them without a warning.
# manpages_test.sh SOURCE_DIR CLI PROGRAM
set -euo pipefail
src=$1
cli=$2
program=$3
page=$src/data/man/varnel-palette-cli.1
fail() { echo "FAIL: $*"; exit 1; }

for p in "$page" "$src/data/man/varnel-palette.1"; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=100 man --warnings -l "$p" 2>&1 >/dev/null || true)
  [[ -z "$warnings" ]] || fail "groff warns on $p: $warnings"
done

# The usage text is printed for an unknown command, on standard error with status 2.
usage=$("$cli" no-such-command 2>&1 >/dev/null || true)
[[ -n "$usage" ]] || fail "no usage text"
# In the page's source a hyphen is written \-.
text=$(sed 's/\\-/-/g' "$page")
for command in $(grep -o 'varnel-palette-cli [a-z]*' <<<"$usage" | awk '{print $2}' | sort -u); do
  grep -q "^\.B varnel-palette-cli $command" <<<"$text" || fail "command '$command' is not in the synopsis"
done
for option in $(grep -oE -- '--[a-z][a-z-]+' <<<"$usage" | sort -u); do
  grep -qF -- "$option" <<<"$text" || fail "option '$option' is not in the page"
done
# The window's program answers --help without a display.
text=$(sed 's/\\-/-/g' "$src/data/man/varnel-palette.1")
for option in $("$program" --help | grep -oE -- '--[a-z][a-z-]+' | sort -u); do
  grep -qF -- "$option" <<<"$text" || fail "option '$option' of varnel-palette is not in its page"
done
echo "manual pages: ok"
