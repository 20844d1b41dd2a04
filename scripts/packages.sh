# Debian packages the project needs, by purpose; sourced by the other scripts.
BUILD_PACKAGES=(g++ cmake make pkg-config qt6-base-dev libgl-dev fonts-liberation)
TEST_PACKAGES=(libgtest-dev libx11-dev xvfb xdotool x11-apps imagemagick clang libclang-rt-14-dev)
