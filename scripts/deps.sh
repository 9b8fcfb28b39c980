#!/usr/bin/env bash
# Installs the Debian packages the build, the client and the tests need; quiet when all are there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config
    # The build links with lld when it is there (WALL_FAST_LINKER)
    lld
    qtbase5-dev qtbase5-dev-tools libqt5serialport5-dev libqt5opengl5-dev libqt5svg5-dev
    qttools5-dev qttools5-dev-tools qttranslations5-l10n
    libssl-dev libbenchmark-dev libavformat-dev libavcodec-dev libavutil-dev libswscale-dev ffmpeg
    # ONVIF client: gSOAP's generator, library and plug-ins
    gsoap libgsoap-dev
    # Test peers: GStreamer's RTSP server on loopback, run by Debian's python3
    python3 python3-gi gir1.2-gstreamer-1.0 gir1.2-gst-rtsp-server-1.0
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-ugly
    socat xvfb xauth imagemagick xdotool libgl1-mesa-dri
    # The skin names SimSun (Chinese) and Arial (English); fontconfig draws them with Noto CJK
    # and with Liberation Sans, Arial's metric twin.
    fonts-noto-cjk fonts-liberation2
)

# The fuzz build (-DWALL_BUILD_FUZZ=ON) needs clang and its libFuzzer runtime: `deps.sh --fuzz`.
if [ "${1:-}" = "--fuzz" ]; then
    packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
