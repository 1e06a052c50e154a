# Shared by the scripts in this folder: package installation and the build.
# Sourced, not run.

KYR_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
KYR_BUILD_DIR="${KYR_BUILD_DIR:-$KYR_ROOT/build}"

# Packages the program, its tests and its demo need (Debian names).
KYR_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core
  xvfb xauth libxcb1-dev libxcb-xtest0-dev iproute2 util-linux procps locales
  python3-xlrd poppler-utils
  clang libclang-rt-14-dev
)

# Installs whatever of the given packages is missing; does nothing when all are there.
kyr_ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Locales the tests run the program in: decimal commas, day-first dates, a narrow no-break space
# between thousands.
KYR_TEST_LOCALES=(de_DE.UTF-8 fr_FR.UTF-8)

# Generates whatever of the given locales ("de_DE.UTF-8") is missing; does nothing when all are there.
kyr_ensure_locales() {
  local present missing=()
  local name
  present="$(locale -a 2>/dev/null)"
  for name in "$@"; do
    # `locale -a` lists "de_DE.UTF-8" as "de_DE.utf8".
    grep -qxF "${name%%.*}.utf8" <<<"$present" || missing+=("$name")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Generating locales: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  for name in "${missing[@]}"; do
    grep -qxF "$name UTF-8" /etc/locale.gen || echo "$name UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
  done
  "${sudo[@]}" locale-gen >/dev/null
}

# Configures and builds into $KYR_BUILD_DIR; extra arguments go to the configure step.
kyr_build() {
  cmake -S "$KYR_ROOT" -B "$KYR_BUILD_DIR" -G Ninja "$@" >/dev/null
  cmake --build "$KYR_BUILD_DIR" -j "$(nproc)"
}

# Runs a command with no network but loopback when a private network namespace can be made
# (always as root, as in CI), so nothing can reach the monitors' real addresses.
kyr_loopback_only() {
  if unshare --net true 2>/dev/null; then
    unshare --net bash -c 'ip link set lo up && exec "$@"' kyr-netns "$@"
  else
    echo "note: no private network namespace available; running with the host network" >&2
    "$@"
  fi
}
