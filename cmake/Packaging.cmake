# The Debian package, built by scripts/package.sh with `cpack -G DEB`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumetta)
set(CPACK_PACKAGE_VENDOR KESTRIX)
set(CPACK_PACKAGE_CONTACT ${LUMETTA_MAINTAINER})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${LUMETTA_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE http://${LUMETTA_WEB_HOST}/)
# The libraries come from the binaries themselves; the encoder and the default font's package are added.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ffmpeg, fonts-dejavu-core")
# Native Wayland sessions without XWayland need the toolkit's Wayland plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "stamp a line of text onto every frame of a batch of videos
Lumetta collects video files in a list and stamps one line of text, such as
a web address or a copyright note, onto every frame of each of them, with a
chosen TrueType font, size and corner. Each file is encoded by FFmpeg into
MKV, FLV, MOV, AVI, MPEG or WMV; a failed or stopped encode leaves no partial
file and an input is never overwritten.

The package holds the program with its window and lumetta-cli, which runs the
same batch from a terminal or a script.")
include(CPack)
