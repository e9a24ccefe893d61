# Shared by ./play, ./check and ./bench: installs what is missing and builds a preset.

BUILD_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-ttf-dev liblua5.4-dev libzip-dev libpugixml-dev nlohmann-json3-dev
    libpng-dev libvorbis-dev libbox2d-dev libcli11-dev libfmt-dev libgtest-dev libgmock-dev
    librsvg2-dev libpango1.0-dev fontconfig fonts-noto-core fonts-noto-cjk xdg-utils libx11-dev
)
CHECK_PACKAGES=(clang-format xvfb xdotool xauth x11-apps sox)

# The same libraries as pkg-config knows them, for systems without apt.
LIBRARIES=(
    sdl2 SDL2_ttf lua5.4-c++ libzip pugixml nlohmann_json libpng vorbisfile vorbisenc CLI11 fmt
    gtest gmock librsvg-2.0 pangocairo x11
)

name_missing_libraries() {
    local missing=() name
    for name in c++ cmake ninja pkg-config; do
        command -v "$name" >/dev/null || missing+=("$name")
    done
    for name in "${LIBRARIES[@]}"; do
        pkg-config --exists "$name" 2>/dev/null || missing+=("$name")
    done
    echo '#include <box2d/box2d.h>' | c++ -E -x c++ - >/dev/null 2>&1 || missing+=(box2d)
    if ((${#missing[@]})); then
        echo "Please install these and try again: ${missing[*]}" >&2
        exit 1
    fi
}

install_packages() {
    if ! command -v apt-get >/dev/null; then
        name_missing_libraries
        return
    fi
    local missing=() sudo=() package
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# PELVORN_JOBS limits how many compilers, and how many tests, run at once; unset, the build takes ninja's own number
# and the tests one for each processor.
JOB_LIMIT=()
if [[ -n ${PELVORN_JOBS-} ]]; then
    if [[ ! $PELVORN_JOBS =~ ^[1-9][0-9]{0,3}$ ]]; then
        echo "PELVORN_JOBS must be a number of jobs from 1 to 9999, not '$PELVORN_JOBS'" >&2
        exit 2
    fi
    JOB_LIMIT=(--parallel "$PELVORN_JOBS")
fi

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $ROOT/build/$preset/build.ninja ]] || cmake -S "$ROOT" --preset "$preset"
    cmake --build "$ROOT/build/$preset" "${JOB_LIMIT[@]}" --target "${@:-all}"
}
