# Cross build for 64-bit ARM Linux with Debian's cross toolchain (crossbuild-essential-arm64) and the
# libraries of Debian's arm64 packages (libsdl2-dev:arm64, ...), which multiarch installs beside the build
# machine's own: headers in /usr/include, libraries and their CMake and pkg-config files under
# /usr/lib/aarch64-linux-gnu. scripts/test-arm64 installs them all.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Only the arm64 libraries are found: pkg-config reads their files alone.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Tests, and the test discovery at build time, run through the user-mode emulator. It runs without -L:
# the arm64 loader and libc are Debian's multiarch ones (libc6:arm64), which find the arm64 libraries by
# themselves; pointing it at the cross toolchain's libc instead mixes two C libraries and hangs.
find_program(BRAWL_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${BRAWL_QEMU_AARCH64}")
