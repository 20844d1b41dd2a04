# Debian packages the project needs, by purpose; sourced by the other scripts.
BUILD_PACKAGES=(g++ cmake make pkg-config qt6-base-dev libxcb1-dev libgl-dev fonts-liberation)
TEST_PACKAGES=(libgtest-dev libx11-dev xvfb xdotool x11-apps imagemagick librsvg2-bin clang libclang-rt-14-dev)
