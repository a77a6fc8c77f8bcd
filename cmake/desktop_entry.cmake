# Run by `cmake --install`: the desktop entry names the program by its whole path, so that it also starts from
# a prefix that is not on the PATH.
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/headliner-bingo.desktop")
file(READ "${CMAKE_CURRENT_LIST_DIR}/../packaging/headliner-bingo.desktop" text)
string(REPLACE "Exec=headliner-bingo" "Exec=${CMAKE_INSTALL_PREFIX}/bin/headliner-bingo" text "${text}")
message(STATUS "Installing: ${entry}")
file(WRITE "${entry}" "${text}")
