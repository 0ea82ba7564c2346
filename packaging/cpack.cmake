# Two Debian packages from one build: `quintara` (install component `game`) and
# `quintara-server` (component `server`). scripts/package runs cpack on the
# built tree. Library dependencies come from dpkg-shlibdeps; the lists below
# name only what the programs load or open at run time without linking it.

set(QUINTARA_PACKAGE_MAINTAINER "Quintara developers" CACHE STRING
    "Maintainer field of the Debian packages: Name <email>")
set(QUINTARA_HOMEPAGE "https://github.com/quintara/quintara")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quintara)
set(CPACK_PACKAGE_VENDOR "The Quintara developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QUINTARA_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_COMPONENTS_ALL game server)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUINTARA_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The game. Qt's X11 platform plugin (qt6-qpa-plugins) is only a Recommends of
# libqt6gui6, and without it no window opens. The window is laid out for Arial
# and Verdana metrics, met by Liberation Sans and DejaVu Sans. Without a General
# MIDI soundfont the game still plays, silently.
set(CPACK_DEBIAN_GAME_PACKAGE_NAME quintara)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "timgm6mb-soundfont | sf2-soundfont-gm")
# The game's default score server is one on the same machine.
set(CPACK_DEBIAN_GAME_PACKAGE_SUGGESTS "quintara-server")
set(CPACK_DEBIAN_GAME_DESCRIPTION "drill game for the Stradella bass of the accordion
Quintara teaches the left hand of the accordion: the 120-button Stradella
bass keyboard. A name is called, such as Bbm, F#7 or EDim, and the player
clicks the button that plays it, as fast as possible, in five game modes
(Training, Knockout, Reverse Training, Ear Training by sound, Focus on the
weakest names by spaced repetition) and four difficulties.
Every game is kept as a score record for the local high scores, the
progress per button and the online high scores of quintara-server.")

# The server. Qt Sql loads its database drivers as plugins: SQLite is the
# default database, PostgreSQL the choice for several servers on one database.
# adduser makes the service's system user.
set(CPACK_DEBIAN_SERVER_PACKAGE_NAME quintara-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
set(CPACK_DEBIAN_SERVER_PACKAGE_DEPENDS "adduser, libqt6sql6-sqlite")
set(CPACK_DEBIAN_SERVER_PACKAGE_RECOMMENDS "libqt6sql6-psql")
set(CPACK_DEBIAN_SERVER_DESCRIPTION "score server for the online high scores of Quintara
quintara-server serves the high-score tables of the Quintara drill game
and takes uploads of its score records, which it checks as the game does.
It keeps the scores in SQLite or PostgreSQL. The package runs it as a
hardened systemd service listening on 127.0.0.1:8765, configured in
/etc/quintara-server/quintara-server.conf.")
set(quintara_debian_scripts ${CMAKE_CURRENT_LIST_DIR}/debian)
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA
    ${quintara_debian_scripts}/postinst
    ${quintara_debian_scripts}/prerm
    ${quintara_debian_scripts}/postrm
    ${quintara_debian_scripts}/conffiles)

include(CPack)
