# The target translation_template collects every text that the sources pass to tr and nf into
# marrowick.pot in the build directory. See docs/translating.md.
file(GLOB_RECURSE translated_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
     src/*.cpp src/*.h)

add_custom_target(translation_template
    COMMAND xgettext --language=C++ --from-code=UTF-8 --add-location=file
            --package-name=${PROJECT_NAME} --package-version=${PROJECT_VERSION} --foreign-user
            --keyword --keyword=tr:1,1t --keyword=tr:1,2c,2t
            --keyword=nf:2,3,3t --keyword=nf:2,3,4c,4t
            --output=${PROJECT_BINARY_DIR}/marrowick.pot ${translated_sources}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Extracting marrowick.pot"
    VERBATIM)
