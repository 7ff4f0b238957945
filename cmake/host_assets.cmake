# A cross build cannot run korvalin-makedb and korvalin-gen: it copies their
# output from a host build of the same sources (configured and built first,
# e.g. with the preset "linux"), once, when it is configured. Configure again
# after the host build changes.
set(KORVALIN_HOST_BUILD "" CACHE PATH "A built host build folder of the same sources (its bin/data and icons are used)")
if(NOT EXISTS "${KORVALIN_HOST_BUILD}/bin/data/korvalin/assets/KorvalinTrainerDB.db"
   OR NOT EXISTS "${KORVALIN_HOST_BUILD}/icons")
  message(FATAL_ERROR "A cross build needs -DKORVALIN_HOST_BUILD=<a built host build folder>; "
                      "'${KORVALIN_HOST_BUILD}' has no bin/data/korvalin/assets/KorvalinTrainerDB.db or icons/")
endif()
file(COPY ${KORVALIN_HOST_BUILD}/bin/data DESTINATION ${KORVALIN_BIN_DIR})
file(COPY ${KORVALIN_HOST_BUILD}/icons DESTINATION ${CMAKE_BINARY_DIR})
set(KORVALIN_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
file(GLOB_RECURSE KORVALIN_GENERATED_ASSETS ${KORVALIN_ASSET_DIR}/*)
list(REMOVE_ITEM KORVALIN_GENERATED_ASSETS ${KORVALIN_DB_FILE})
# The targets the program and packaging wait for exist, with nothing to do.
add_custom_target(korvalin-db-asset)
add_custom_target(korvalin-assets)
