# Designated initialisers leave fields out on purpose, and GCC 12 sees overlaps in std::string
# concatenation that are not there.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Werror
                    -Wno-missing-field-initializers -Wno-restrict)
add_compile_definitions(_GLIBCXX_ASSERTIONS)

# Relative paths let every checkout share one compiler cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
