#!/usr/bin/env bash
# Brings the translation sources up to date with the program's texts: one file per language,
# src/shell/translations/kvconfig_<CODE>.ts (ENU, CHS, CHT, JPN), maintained by lupdate from
# every tr() and QT_TRANSLATE_NOOP text under src/. New texts arrive unfinished for the
# translators; texts the program no longer shows are dropped. English needs no translator:
# its texts are their own translation.
#
# Texts translated apart (a branch's <area>_<CODE>.ts beside the others) are merged into
# kvconfig_<CODE>.ts first, their translations winning, and their files removed.
#
# Usage: scripts/update-translations.sh [FOLDER]   (FOLDER: another copy of the files, as the
# translations test uses; LUPDATE and LCONVERT name the tools when they are not Qt 6's own.)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=$(cd "${1:-$root/src/shell/translations}" && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
lconvert=${LCONVERT:-$(dirname "$lupdate")/lconvert}

declare -A languages=([ENU]=en_US [CHS]=zh_CN [CHT]=zh_TW [JPN]=ja_JP)

for code in ENU CHS CHT JPN; do
  main=$folder/kvconfig_$code.ts
  for extra in "$folder"/*_"$code".ts; do
    if [ -e "$extra" ] && [ "$extra" != "$main" ]; then
      if [ -e "$main" ]; then
        "$lconvert" -i "$main" -i "$extra" -o "$main"
      else
        cp "$extra" "$main"
      fi
      rm "$extra"
    fi
  done
  # No line numbers: the files change only when a text does.
  "$lupdate" -silent -no-obsolete -locations none -extensions cpp,h \
    -source-language en_US -target-language "${languages[$code]}" "$root/src" -ts "$main"
done

# English: every text that is not yet its own translation becomes so (lupdate leaves new
# texts unfinished), then lupdate writes the file in its own form again.
python3 - "$folder/kvconfig_ENU.ts" <<'EOF'
import re
import sys

path = sys.argv[1]
with open(path, encoding="utf-8") as file:
    text = file.read()


def own_translation(message):
    source = re.search(r"<source>(.*?)</source>", message.group(0), re.S).group(1)
    return re.sub(r'<translation type="unfinished">.*?</translation>',
                  lambda _: "<translation>" + source + "</translation>", message.group(0),
                  flags=re.S)


with open(path + ".new", "w", encoding="utf-8") as file:
    file.write(re.sub(r"<message>.*?</message>", own_translation, text, flags=re.S))
EOF
mv "$folder/kvconfig_ENU.ts.new" "$folder/kvconfig_ENU.ts"
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h "$root/src" \
  -ts "$folder/kvconfig_ENU.ts"
