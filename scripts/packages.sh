# Debian packages the project needs, by purpose; sourced by the other scripts.
BUILD_PACKAGES=(g++ cmake make pkg-config qt6-base-dev libxcb1-dev libgl-dev fonts-liberation librsvg2-bin zlib1g-dev
  qt6-tools-dev qt6-l10n-tools)
RUN_PACKAGES=(qt6-wayland qt6-translations-l10n)
TEST_PACKAGES=(libgtest-dev libx11-dev xvfb xdotool x11-apps imagemagick librsvg2-bin clang libclang-rt-14-dev
  appstream desktop-file-utils shared-mime-info libglib2.0-bin groff-base libxml2-utils strace poppler-utils
  at-spi2-core python3-pyatspi dbus dbus-daemon apngdis fonts-noto-cjk)
# Building, checking and installing the Debian package (scripts/package_test.sh).
PACKAGE_PACKAGES=(dpkg-dev debhelper fakeroot lintian appstream desktop-file-utils
  shared-mime-info libglib2.0-bin groff-base man-db)
