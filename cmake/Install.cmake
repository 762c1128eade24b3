# The program finds its library and its content from its own place, so an installed game can be moved.
set(library_dir ${CMAKE_INSTALL_LIBDIR}/tricklet)
file(RELATIVE_PATH library_from_binary ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/tricklet)
set_target_properties(tricklet PROPERTIES INSTALL_RPATH "$ORIGIN/${library_from_binary}")
install(TARGETS tricklet)
install(TARGETS host-agent LIBRARY DESTINATION ${library_dir})
install(FILES ${TRICKLET_CONTENT_DIR}/UI/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME tricklet.svg)

# The entry names the program by its whole path, which `cmake --install --prefix` settles only when installing.
install(CODE "
  set(program \"${CMAKE_INSTALL_BINDIR}/tricklet\")
  get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  cmake_path(ABSOLUTE_PATH program BASE_DIRECTORY \"\${prefix}/\")
  configure_file(\"${PROJECT_SOURCE_DIR}/cmake/tricklet.desktop.in\" \"${PROJECT_BINARY_DIR}/tricklet.desktop\")")
install(FILES ${PROJECT_BINARY_DIR}/tricklet.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
