#!/usr/bin/env bash
# Installs what is missing, builds, and starts Trelvanto from its program folder (build/app).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/build.sh
exec build/app/Trelvanto "$@"
