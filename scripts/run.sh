#!/usr/bin/env bash
# Installs what is missing, builds, installs the program into its folder and starts it.
# The program folder is ~/Orbisan unless ORBISAN_HOME names another.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# Only what the run needs: the program, the first-access password tool and the guide.
scripts/build.sh orbisan orbisan-seed orbisan-guide-pdf
home="${ORBISAN_HOME:-$HOME/Orbisan}"
mkdir -p "$home"
install -m 755 build/orbisan "$home/orbisan"
[ -f build/Guida.pdf ] && install -m 644 build/Guida.pdf "$home/Guida.pdf"
# The first-access password file is provided by the installation, never by the program.
[ -e "$home/unins000.dll" ] || build/tools/orbisan-seed "$home"
exec "$home/orbisan"
