#!/usr/bin/env bash
# Refreshes the catalogue sources from the code and forms: new texts come in unfinished, texts
# no longer used are marked vanished, translations already made are kept. The build compiles them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
dirs=()
for d in app model link wall users config matrix overlay display video widgets forms; do
    [ -d "$d" ] && dirs+=("$d")
done
lupdate -silent -locations none -extensions cpp,h,ui "${dirs[@]}" \
    -ts resources/Translation/English.ts resources/Translation/Simplified.ts resources/Translation/Traditional.ts
