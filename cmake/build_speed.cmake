# Build speed on a two-core machine, where CI builds everything twice.
#
# A compiler cache in the user's home folder (ccache's default): a second
# build, even from a fresh clone in another folder, compiles only what
# changed. Paths under the clone are hashed relative to it and the build
# folder is not hashed, so two clones share their hits (cmake/ccache_launcher.in).
find_program(KORVALIN_CCACHE ccache)
if(KORVALIN_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/ccache_launcher.in ${CMAKE_BINARY_DIR}/ccache-launcher @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_BINARY_DIR}/ccache-launcher)
endif()

# lld links the twenty-odd test programs, each carrying the whole static QML
# module, several times faster than the default linker.
find_program(KORVALIN_LLD ld.lld)
if(KORVALIN_LLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_CROSSCOMPILING)
  add_link_options(-fuse-ld=lld)
endif()

# The QML module's compiled C++ through qmlcachegen_stable.py, so that a
# fresh clone's QML hits the compiler cache too. Call between creating the
# target and qt_add_qml_module, which reads the property.
function(korvalin_stable_qmlcachegen target)
  find_package(Python3 COMPONENTS Interpreter)
  if(NOT KORVALIN_CCACHE OR NOT Python3_FOUND OR NOT TARGET Qt6::qmlcachegen)
    return()
  endif()
  get_target_property(KORVALIN_REAL_QMLCACHEGEN Qt6::qmlcachegen LOCATION)
  # It starts once for each QML file: the interpreter itself rather than a
  # version manager's shim in front of it (pyenv's costs 0.7 s a start), and
  # without site packages.
  execute_process(COMMAND ${Python3_EXECUTABLE} -c "import sys; print(sys.executable)"
    OUTPUT_VARIABLE KORVALIN_WRAPPER_PYTHON OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _found)
  if(NOT _found EQUAL 0 OR NOT EXISTS "${KORVALIN_WRAPPER_PYTHON}")
    set(KORVALIN_WRAPPER_PYTHON ${Python3_EXECUTABLE})
  endif()
  set(_wrapper ${CMAKE_BINARY_DIR}/qmlcachegen-stable)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/qmlcachegen_stable.py.in ${_wrapper} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_EXECUTABLE ${_wrapper})
endfunction()
