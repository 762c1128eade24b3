# The game mounts two roots: content/, written by hand, and generated/, made from it by the content build.
set(TRICKLET_CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)
set(TRICKLET_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)

# Always run: the script knows what it depends on, and is quick when none of that changed.
add_custom_target(content ALL
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/build_content.py ${TRICKLET_GENERATED_DIR}
  COMMENT "Building content"
  VERBATIM)

install(DIRECTORY ${TRICKLET_CONTENT_DIR}/ ${TRICKLET_GENERATED_DIR}/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/tricklet/content
        PATTERN *.sound EXCLUDE
        PATTERN texts.json EXCLUDE
        PATTERN sdk-texts.json EXCLUDE
        PATTERN play-order.json EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/THIRD_PARTY.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

add_test(NAME content-build COMMAND Python3::Interpreter -m unittest discover -s ${PROJECT_SOURCE_DIR}/tests/tools)
set_tests_properties(content-build PROPERTIES ENVIRONMENT PYTHONPATH=${PROJECT_SOURCE_DIR}/tools)
