# What each system needs of the program target beyond a plain executable.
# korvalin_platform_setup is called by src/ right after qt_add_executable, so
# the Android settings are in place before Qt finalises the target at the end
# of that folder. Only the Linux branch is built and tested on our machines;
# docs/platforms.md says how to build the others and what is untested.
#
# Written against Qt 6.4's documentation: qt_add_executable,
# qt_generate_deploy_qml_app_script (technology preview in 6.4: Windows and
# macOS only, option FILENAME_VARIABLE), QT_ANDROID_PACKAGE_SOURCE_DIR,
# QT_ANDROID_EXTRA_LIBS, and CMake's MACOSX_BUNDLE / WIN32_EXECUTABLE.

function(korvalin_platform_setup target)
  if(TARGET korvalin-icons)
    add_dependencies(${target} korvalin-icons)
  endif()
  if(WIN32)
    _korvalin_windows(${target})
  elseif(IOS)
    _korvalin_ios(${target})
  elseif(APPLE)
    _korvalin_macos(${target})
  elseif(ANDROID)
    _korvalin_android(${target})
  endif()
endfunction()

# The asset tree (database, pictures, documents) without the fonts, which
# are compiled in on every system already.
function(_korvalin_asset_files out_var)
  set(_files ${KORVALIN_DB_FILE} ${KORVALIN_GENERATED_ASSETS})
  list(FILTER _files EXCLUDE REGEX "/assets/fonts/")
  set(${out_var} ${_files} PARENT_SCOPE)
endfunction()

# Phones carry the asset tree in Qt resources (":/korvalin/assets/..."), where
# the platform layer and the Assets singleton look first.
function(_korvalin_assets_as_resources target)
  _korvalin_asset_files(_files)
  qt_add_resources(${target} korvalin_asset_tree
    PREFIX /korvalin
    BASE ${KORVALIN_BIN_DIR}/data/korvalin
    FILES ${_files})
endfunction()

# An Apple app bundle: id, name and version for the Info.plist template.
function(_korvalin_bundle target plist)
  set_target_properties(${target} PROPERTIES
    MACOSX_BUNDLE TRUE
    MACOSX_BUNDLE_INFO_PLIST ${plist}
    MACOSX_BUNDLE_GUI_IDENTIFIER ${KORVALIN_APP_ID}
    MACOSX_BUNDLE_BUNDLE_NAME "Korvalin Trainer"
    MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION}
    MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION})
endfunction()

# Windows: a GUI program (no console window), the icon as its first icon
# resource (Explorer, task bar and, without a window icon, the window), and
# at install time windeployqt. The installed bin folder is laid out as
# build/bin: korvalin-trainer.exe, data\korvalin\assets\..., sqlite3.dll.
function(_korvalin_windows target)
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE TRUE)
  set(_rc ${CMAKE_BINARY_DIR}/packaging/korvalin-trainer.rc)
  set(KORVALIN_ICO ${KORVALIN_ICON_DIR}/${KORVALIN_APP_ID}.ico)
  file(TO_NATIVE_PATH ${KORVALIN_ICO} KORVALIN_ICO)
  string(REPLACE "\\" "\\\\" KORVALIN_ICO "${KORVALIN_ICO}")
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/korvalin-trainer.rc.in ${_rc} @ONLY)
  target_sources(${target} PRIVATE ${_rc})

  # Qt 6.4's deployment script expects the program in CMAKE_INSTALL_BINDIR;
  # the data and SQLite go beside it, as in build/bin.
  include(GNUInstallDirs)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY ${KORVALIN_BIN_DIR}/data DESTINATION ${CMAKE_INSTALL_BINDIR})
  set(KORVALIN_WINDOWS_SQLITE_DLL "" CACHE FILEPATH "sqlite3.dll to install beside the program")
  if(KORVALIN_WINDOWS_SQLITE_DLL)
    install(FILES ${KORVALIN_WINDOWS_SQLITE_DLL} DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
  # It runs windeployqt on the installed program: Qt's DLLs beside it, the
  # plugins and the QML modules the program imports, and a qt.conf.
  qt_generate_deploy_qml_app_script(TARGET ${target} FILENAME_VARIABLE _deploy_script)
  install(SCRIPT ${_deploy_script})
endfunction()

# macOS: an app bundle. The asset tree is copied into Contents/Resources/data
# after each build (the platform layer looks there on macOS), the icon into
# Contents/Resources, and macdeployqt fills Contents/Frameworks at install.
function(_korvalin_macos target)
  _korvalin_bundle(${target} ${PROJECT_SOURCE_DIR}/packaging/macos/Info.plist.in)
  set_target_properties(${target} PROPERTIES MACOSX_BUNDLE_ICON_FILE ${KORVALIN_APP_ID}.icns)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${KORVALIN_BIN_DIR}/data $<TARGET_BUNDLE_CONTENT_DIR:${target}>/Resources/data
    COMMAND ${CMAKE_COMMAND} -E copy ${KORVALIN_ICON_DIR}/${KORVALIN_APP_ID}.icns $<TARGET_BUNDLE_CONTENT_DIR:${target}>/Resources/
    VERBATIM)
  install(TARGETS ${target} BUNDLE DESTINATION .)
  qt_generate_deploy_qml_app_script(TARGET ${target} FILENAME_VARIABLE _deploy_script)
  install(SCRIPT ${_deploy_script})
endfunction()

# iOS: an app bundle with the asset tree in Qt resources, the icon, and the
# two PDF documents declared as a document type it can show.
function(_korvalin_ios target)
  _korvalin_bundle(${target} ${PROJECT_SOURCE_DIR}/packaging/ios/Info.plist.in)
  set_target_properties(${target} PROPERTIES
    XCODE_ATTRIBUTE_PRODUCT_BUNDLE_IDENTIFIER ${KORVALIN_APP_ID}
    XCODE_ATTRIBUTE_TARGETED_DEVICE_FAMILY "1,2")
  _korvalin_assets_as_resources(${target})
  set(_icon ${KORVALIN_ICON_DIR}/ios/AppIcon-1024.png)
  set_source_files_properties(${_icon} PROPERTIES MACOSX_PACKAGE_LOCATION Resources)
  target_sources(${target} PRIVATE ${_icon})
endfunction()

# Android: Qt builds the program as a library inside an APK. Our package
# folder holds the manifest (id, label, icon, the FileProvider that lets a PDF
# viewer open the copied course documents) and the launcher icons; SQLite
# is not a public library on Android, so a build of it for the target ABI is
# packed beside the program.
function(_korvalin_android target)
  set(_pkg ${CMAKE_BINARY_DIR}/android-package)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/android/AndroidManifest.xml ${_pkg}/AndroidManifest.xml @ONLY)
  file(COPY ${PROJECT_SOURCE_DIR}/packaging/android/res DESTINATION ${_pkg})
  file(COPY ${KORVALIN_ICON_DIR}/android/ DESTINATION ${_pkg}/res)
  set_target_properties(${target} PROPERTIES
    QT_ANDROID_PACKAGE_SOURCE_DIR ${_pkg}
    QT_ANDROID_VERSION_NAME ${PROJECT_VERSION}
    QT_ANDROID_VERSION_CODE 1)
  set(KORVALIN_ANDROID_SQLITE "" CACHE FILEPATH "libsqlite3.so built for the target ABI")
  if(KORVALIN_ANDROID_SQLITE)
    set_property(TARGET ${target} APPEND PROPERTY QT_ANDROID_EXTRA_LIBS ${KORVALIN_ANDROID_SQLITE})
  else()
    message(WARNING "KORVALIN_ANDROID_SQLITE is not set: the APK will have no SQLite and no unit will open")
  endif()
  _korvalin_assets_as_resources(${target})
endfunction()
