#!/bin/sh
# Refreshes the translation catalogs in resources/translations from the texts in src/.
# Every run uses the same options, so the catalogs only change when the sources do:
# all of src/ (headers included, and found from src/ as the sources include them, so
# lupdate sees each class with its namespace also in a library's sub-folders and
# files the texts under the context tr() uses at run time), no file locations, and
# entries whose source text vanished are dropped.
#
#   scripts/refresh-translations.sh            all nine catalogs
#   scripts/refresh-translations.sh de-DE ...  only the named languages
#
# What it adds comes unfinished: translate it in all nine catalogs (tst_catalogs holds
# them complete). The window stays left to right, so an Arabic translation that mixes
# Arabic words with placeholders is written as a right-to-left isolate (U+2067 ...
# U+2069) with each placeholder run ("%1", "v%1") in a first-strong isolate (U+2068
# ... U+2069).
#
# LUPDATE may name the lupdate binary; otherwise Qt 6's is looked up. The test that
# holds the catalogs to the sources runs this same script on copies: OMBRIX_TS_DIR
# names the folder of the catalogs to refresh, OMBRIX_SOURCE_ROOT the tree whose src/
# is read (both default to this checkout).
set -eu

root=${OMBRIX_SOURCE_ROOT:-$(cd "$(dirname "$0")/.." && pwd)}
catalogs=${OMBRIX_TS_DIR:-resources/translations}
languages="fr-FR it-IT es-ES de-DE pt-BR ar-SA tr-TR pl-PL ru-RU"
[ $# -gt 0 ] && languages="$*"

lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
    for candidate in /usr/lib/qt6/bin/lupdate /usr/lib/qt6/libexec/lupdate lupdate-qt6 lupdate6; do
        if command -v "$candidate" >/dev/null 2>&1; then lupdate=$candidate; break; fi
    done
fi
if [ -z "$lupdate" ]; then
    echo "refresh-translations: Qt 6 lupdate not found (install qt6-l10n-tools or set LUPDATE)" >&2
    exit 1
fi

cd "$root"
for code in $languages; do
    ts="${catalogs}/ombrixplayer_${code}.ts"
    if [ ! -f "$ts" ]; then
        echo "refresh-translations: no catalog $ts" >&2
        exit 1
    fi
    "$lupdate" -extensions cpp,h -no-obsolete -locations none \
        -disable-heuristic sametext -I src \
        -target-language "$(echo "$code" | tr - _)" \
        src -ts "$ts"
done
