#!/usr/bin/env bash
# The palettes written for code are taken by each ecosystem's own tool: sassc compiles the
# Sass with every variable used, lessc the LESS, tinycss2 parses the Tailwind theme and the
# custom properties without an error, the design tokens are JSON of the format's colour
# tokens, and the Android resources are well-formed XML with names Android takes. Each file
# reads back as the same colours in the same order.
# Usage: codeformats_tools_test.sh CLI
set -euo pipefail
cli=$1
skip=77
python=/usr/bin/python3  # Debian's, where python3-tinycss2 installs
for tool in sassc lessc xmllint "$python"; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"; exit $skip; }
done
"$python" -c 'import tinycss2' 2>/dev/null || { echo "SKIP: python3-tinycss2 is not installed"; exit $skip; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Names of every kind: plain, Korean, none, repeated, starting with a digit, a Java word.
cat >palette.xml <<'EOF'
<Palette_Data><Palete Name="Brand 팔레트" Color="FFFFFF">
<Color Name="Sky Blue" Color="87CEEB"/><Color Name="하늘색" Color="87CEEA"/><Color Color="000080"/>
<Color Name="Sky Blue" Color="FFFFFF"/><Color Name="100 Gray" Color="646464"/><Color Name="new" Color="123456"/>
<Color Name="a.b {c}" Color="ABCDEF"/><Color Name="$type" Color="FEDCBA"/>
</Palete></Palette_Data>
EOF
colours() { "$cli" list "$1" | cut -f3; }
colours palette.xml >expected.txt
count=$(wc -l <expected.txt)

fail() { echo "FAIL: $*"; exit 1; }
for key in scss less tailwind tokens android css; do
  "$cli" convert --to "$key" palette.xml "out.$key" || fail "convert --to $key"
  colours "out.$key" >got.txt || fail "$key does not read back"
  diff -u expected.txt got.txt || fail "$key reads back as other colours"
done

# Every variable used, so an invalid name or value stops the compiler.
use() {  # prefix file
  grep -oE "^\\$1[a-z0-9_-]+" "$2" | awk -v p="$1" '{ printf ".c%d { color: %s; }\n", NR, $0 }'
}
{ echo "@import \"out.scss\";"; use '$' out.scss; } >use.scss
sassc use.scss >scss.out.css || fail "sassc refused the Sass"
[[ $(grep -c 'color:' scss.out.css) -eq $count ]] || fail "sassc used $(grep -c 'color:' scss.out.css) of $count"
{ cat out.less; use '@' out.less; } >use.less
# Debian installs lessc's modules where a Node.js from elsewhere does not look.
NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH} lessc use.less >less.out.css || fail "lessc refused the LESS"
[[ $(grep -c 'color:' less.out.css) -eq $count ]] || fail "lessc used $(grep -c 'color:' less.out.css) of $count"

"$python" - out.tailwind out.css "$count" <<'EOF' || fail "tinycss2 found faults"
import sys, tinycss2
count = int(sys.argv[3])
for path, block in ((sys.argv[1], "theme"), (sys.argv[2], None)):
    rules = tinycss2.parse_stylesheet(open(path, encoding="utf-8").read(), skip_whitespace=True, skip_comments=True)
    errors = [r for r in rules if r.type == "error"]
    assert not errors, f"{path}: {errors}"
    rule = rules[0]
    if block:
        assert rule.type == "at-rule" and rule.at_keyword == block, f"{path}: {rule}"
    decls = [d for d in tinycss2.parse_declaration_list(rule.content, skip_whitespace=True, skip_comments=True)]
    assert all(d.type == "declaration" for d in decls), f"{path}: {decls}"
    assert len(decls) == count, f"{path}: {len(decls)} declarations"
    assert len({d.lower_name for d in decls}) == count, f"{path}: names repeat"
EOF

"$python" - out.tokens "$count" <<'EOF' || fail "the design tokens are not the format's"
import json, re, sys
root = json.load(open(sys.argv[1], encoding="utf-8"))
tokens = [t for group in root.values() for k, t in group.items() if not k.startswith("$")]
assert len(tokens) == int(sys.argv[2])
for group in root.values():
    for key in group:
        assert not re.search(r"[{}.]", key) and not key.startswith("$"), key
for t in tokens:
    v = t["$value"]
    assert t["$type"] == "color" and v["colorSpace"] == "srgb", t
    assert len(v["components"]) == 3 and all(0 <= c <= 1 for c in v["components"]), t
    assert v["hex"] == "#%02x%02x%02x" % tuple(round(c * 255) for c in v["components"]), t
EOF

xmllint --noout out.android || fail "the Android resources are not well-formed"
names=$(grep -oE 'name="[^"]*"' out.android | cut -d'"' -f2)
[[ $(grep -cvE '^[a-z][a-z0-9_]*$' <<<"$names") -eq 0 ]] || fail "names Android refuses: $names"
[[ $(sort <<<"$names" | uniq -d | wc -l) -eq 0 ]] || fail "repeated names: $names"
echo "every code format is taken by its tool and reads back"
