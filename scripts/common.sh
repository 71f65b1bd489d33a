# Shared by scripts/run and scripts/test: installs the missing Debian
# packages and builds the program into build/.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"

# What building and running the program needs: the PDF pages through
# poppler, the photos' metadata through exiv2, the lossless JPEG turns
# through TurboJPEG, and at run time the image plugins for HEIC, AVIF, JPEG
# XL, WebP and TIFF; Qt Linguist's tools, which build the translations, and
# Qt's own translations of its dialogs and buttons. The test scripts add
# what the tests need (a real X server, PDF tools, clang for the fuzz
# targets, and the tools that make HEIC, AVIF, JPEG XL and multi-page TIFF
# inputs and write their EXIF tags).
PACKAGES=(cmake g++ make pkg-config qtbase5-dev qtbase5-dev-tools fonts-liberation
          libpoppler-qt5-dev libexiv2-dev libturbojpeg0-dev kimageformat-plugins qt5-image-formats-plugins
          qttools5-dev qttools5-dev-tools qttranslations5-l10n)
TEST_PACKAGES=(xvfb xauth xdotool openbox poppler-utils qpdf clang libclang-rt-14-dev python3 desktop-file-utils
               libxml2-utils shared-mime-info libheif-examples exiv2 libjxl-tools libtiff-tools ghostscript)

install_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

# With target names, only those are built; without, everything.
build_program() {
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$BUILD" -j "$(nproc)" ${1:+--target "$@"}
}

# The readers' fuzz targets: a second, sanitized build with clang in build-fuzz/.
FUZZ_BUILD="$ROOT/build-fuzz"
FUZZ_READERS=(document itemsxml legacy entitycheck nesting)

build_fuzz_targets() {
    cmake -S "$ROOT" -B "$FUZZ_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          -DCMAKE_CXX_COMPILER=clang++ -DPLOTBOARD_FUZZ=ON
    cmake --build "$FUZZ_BUILD" -j "$(nproc)" --target "${FUZZ_READERS[@]/#/fuzz_}"
}
