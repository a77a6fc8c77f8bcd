# `cmake --install build --prefix DIR`: the game, its files, and an entry in the desktop's menu.
# The folders are fixed because the program finds its files at ../share from itself.
install(TARGETS headliner-bingo RUNTIME DESTINATION bin)
install(DIRECTORY assets qml DESTINATION ${BINGO_SHARE})
install(SCRIPT cmake/desktop_entry.cmake)
install(FILES assets/App/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME headliner-bingo.svg)
