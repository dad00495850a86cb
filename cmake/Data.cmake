# The game's data directory: the files of wrenfold/ and everything baked from assets/. It lies
# beside the presets' build directories, which share it.
cmake_path(GET PROJECT_BINARY_DIR PARENT_PATH build_root)
set(DATA_DIR ${build_root}/wrenfold)

add_custom_target(data
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/wrenfold ${DATA_DIR}
    COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/assets/bake.py ${DATA_DIR}
    COMMENT "Baking the data directory"
    VERBATIM)
