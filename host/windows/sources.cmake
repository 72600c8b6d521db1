# The Windows host's own sources, shared by the Qt build and the stand-in build.
set(ZAWADIO_WINDOWS_HOST_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(ZAWADIO_WINDOWS_HOST_LIBRARY_SOURCES
  "${ZAWADIO_WINDOWS_HOST_DIR}/app_window.cpp"
  "${ZAWADIO_WINDOWS_HOST_DIR}/command_line.cpp"
  "${ZAWADIO_WINDOWS_HOST_DIR}/console.cpp"
  "${ZAWADIO_WINDOWS_HOST_DIR}/monitor_dpi.cpp"
  "${ZAWADIO_WINDOWS_HOST_DIR}/plugins.cpp"
  "${ZAWADIO_WINDOWS_HOST_DIR}/project.cpp"
  "${ZAWADIO_WINDOWS_HOST_DIR}/title_bar_theme.cpp"
  "${ZAWADIO_WINDOWS_HOST_DIR}/win32_window.cpp")
set(ZAWADIO_WINDOWS_HOST_SYSTEM_LIBRARIES dwmapi shcore shell32 ole32 user32 gdi32 advapi32)

# zawadio_windows_icon(<output .ico>): the application icon, made from assets/img/icon.png.
function(zawadio_windows_icon output)
  find_program(ZAWADIO_CONVERT NAMES magick convert REQUIRED)
  set(png "${ZAWADIO_WINDOWS_HOST_DIR}/../../assets/img/icon.png")
  add_custom_command(OUTPUT "${output}"
    COMMAND "${ZAWADIO_CONVERT}" "${png}" -background none
            -define icon:auto-resize=256,64,48,32,24,16 "${output}"
    DEPENDS "${png}"
    COMMENT "Application icon from icon.png"
    VERBATIM)
endfunction()

# zawadio_windows_resources(<target>): icon 101, manifest and version block.
function(zawadio_windows_resources target)
  set(ico "${CMAKE_CURRENT_BINARY_DIR}/zawadio.ico")
  zawadio_windows_icon("${ico}")
  configure_file("${ZAWADIO_WINDOWS_HOST_DIR}/zawadio.manifest"
                 "${CMAKE_CURRENT_BINARY_DIR}/zawadio.manifest" COPYONLY)
  target_sources(${target} PRIVATE "${ZAWADIO_WINDOWS_HOST_DIR}/zawadio.rc" "${ico}")
  # The resource compiler finds zawadio.ico and zawadio.manifest in the build folder.
  set_property(SOURCE "${ZAWADIO_WINDOWS_HOST_DIR}/zawadio.rc" APPEND PROPERTY
    OBJECT_DEPENDS "${ico}" "${CMAKE_CURRENT_BINARY_DIR}/zawadio.manifest")
  target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}")
  if(MSVC)
    # The manifest comes from the resources.
    target_link_options(${target} PRIVATE /MANIFEST:NO)
  endif()
endfunction()
