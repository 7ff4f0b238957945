# The application icon, drawn by our generator in every form the five systems
# use: hicolor PNGs and SVG (Linux), .ico (Windows), .icns (macOS), launcher
# mipmaps (Android), a full-bleed 1024 px PNG (iOS).
set(KORVALIN_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
if(TARGET korvalin-gen)
  set(_korvalin_icon_stamp ${CMAKE_BINARY_DIR}/icons.stamp)
  add_custom_command(
    OUTPUT ${_korvalin_icon_stamp}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:korvalin-gen> --icon ${KORVALIN_APP_ID} --fonts ${PROJECT_SOURCE_DIR}/assets/fonts
            --out ${KORVALIN_ICON_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${_korvalin_icon_stamp}
    DEPENDS korvalin-gen
    COMMENT "Drawing the application icon"
    VERBATIM)
  add_custom_target(korvalin-icons ALL DEPENDS ${_korvalin_icon_stamp})
endif()
