#!/usr/bin/env bash
# Installs the Debian packages the build needs that a new machine lacks: one line per package; the package
# manager's own output goes to a log file that a failure names.
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev libssl-dev libsqlite3-dev libcurl4-openssl-dev
  libmsgpack-cxx-dev nlohmann-json3-dev liblua5.4-dev libstb-dev
  libcpp-httplib-dev libboost-dev fonts-dejavu-core fonts-noto-cjk
  libsdl2-dev xvfb xauth
  clang-16 libclang-rt-16-dev llvm lld clang-format
)
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
missing=()
for p in "${PACKAGES[@]}"; do
  installed "$p" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi
LOG="${INSTALL_DEPS_LOG:-${TMPDIR:-/tmp}/install-deps.log}"
: >"$LOG"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
fail() {
  echo "install-deps: $1 failed; see $LOG" >&2
  exit 1
}
echo "install-deps: updating the package lists (log: $LOG)"
$SUDO apt-get update >>"$LOG" 2>&1 || fail "apt-get update"
for p in "${missing[@]}"; do
  echo "install-deps: installing $p"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "$p" >>"$LOG" 2>&1 ||
    fail "installing $p"
done
