# marrowick.pot in the build directory collects every text that the sources pass to tr and nf. It
# is made with the game, and again when the sources change; the target translation_template makes
# only it. See docs/translating.md.
file(GLOB_RECURSE translated_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
     src/*.cpp src/*.h)

# The template names the version that the game shows, which the main menu holds; the project's own
# version is the engine's.
set(version_header ${PROJECT_SOURCE_DIR}/src/menus/main_menu.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${version_header})
file(STRINGS ${version_header} version_line REGEX "gameVersion = ")
if(NOT version_line MATCHES "\"([^\"]+) v([^\"]+)\"")
  message(FATAL_ERROR "${version_header} holds no gameVersion such as \"Marrowick v2.5.5\"")
endif()
set(game_name ${CMAKE_MATCH_1})
set(game_version ${CMAKE_MATCH_2})

find_program(XGETTEXT xgettext REQUIRED)
set(translation_template ${PROJECT_BINARY_DIR}/marrowick.pot)
add_custom_command(
    OUTPUT ${translation_template}
    COMMAND ${CMAKE_COMMAND} -P ${CMAKE_CURRENT_LIST_DIR}/ExtractTexts.cmake
            ${XGETTEXT} --language=C++ --from-code=UTF-8 --add-location=file
            --package-name=${game_name} --package-version=${game_version} --foreign-user
            --keyword --keyword=tr:1,1t --keyword=tr:1,2c,2t
            --keyword=nf:2,3,3t --keyword=nf:2,3,4c,4t
            --output=${translation_template} ${translated_sources}
    DEPENDS ${translated_sources} ${CMAKE_CURRENT_LIST_DIR}/ExtractTexts.cmake
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Extracting marrowick.pot"
    VERBATIM)
add_custom_target(translation_template ALL DEPENDS ${translation_template})
