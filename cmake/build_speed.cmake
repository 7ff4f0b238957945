# Build speed on a two-core machine, where CI builds everything twice.
#
# A compiler cache in the user's home folder (ccache's default): a second
# build, even from a fresh clone in another folder, compiles only what
# changed. Paths under the clone are hashed relative to it and the build
# folder is not hashed, so two clones share their hits.
find_program(KORVALIN_CCACHE ccache)
if(KORVALIN_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
    CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${KORVALIN_CCACHE})
endif()

# lld links the twenty-odd test programs, each carrying the whole static QML
# module, several times faster than the default linker.
find_program(KORVALIN_LLD ld.lld)
if(KORVALIN_LLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_CROSSCOMPILING)
  add_link_options(-fuse-ld=lld)
endif()
