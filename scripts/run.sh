#!/usr/bin/env bash
# Installs what is missing, builds, installs the program into its folder (without its debug
# information) and starts it.
# The program folder is ~/Orbisan unless ORBISAN_HOME names another.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# Only what the run needs: the program, the first-access password tool and the guide.
scripts/build.sh orbisan orbisan-seed orbisan-guide-pdf
home="${ORBISAN_HOME:-$HOME/Orbisan}"
mkdir -p "$home"
# Without its debug information (most of the build's size), which build/ keeps (RelWithDebInfo).
# Written beside and renamed over, so that a copy already running is left alone.
objcopy --strip-debug build/orbisan "$home/orbisan.new"
chmod 755 "$home/orbisan.new"
mv -f "$home/orbisan.new" "$home/orbisan"
[ -f build/Guida.pdf ] && install -m 644 build/Guida.pdf "$home/Guida.pdf"
# The first-access password file is provided by the installation, never by the program.
[ -e "$home/unins000.dll" ] || build/tools/orbisan-seed "$home"
exec "$home/orbisan"
