# cmake --install build --prefix DIR (make install PREFIX=DIR) lays out a runnable installation:
#   DIR/lib/quillery/          the program with its libraries, the keyword file and the sample, as one folder
#   DIR/lib/quillery/registry/ the installation's machine root: the three libraries' registration, which the
#                              program reads from its own folder, so it starts for any user
#   DIR/bin/quillery           a link to the program
#   DIR/share/applications/quillery.desktop and DIR/share/icons/hicolor/64x64/apps/quillery.png
set(quillery_folder lib/quillery)
get_property(quillery_com_servers GLOBAL PROPERTY QUILLERY_COM_SERVERS)
set(quillery_installed_targets Quillery ${quillery_com_servers} platform_files platform_vb platform_ui platform_registry
    platform_com platform_printsurface platform_shellexec platform_widgets)
# Everything of the installation lives in one folder and finds its libraries there.
set_target_properties(${quillery_installed_targets} PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS ${quillery_installed_targets}
  RUNTIME DESTINATION ${quillery_folder}
  LIBRARY DESTINATION ${quillery_folder})
install(FILES program/resources/CurrentKeywords.xml program/resources/Quillery.vbs DESTINATION ${quillery_folder})
install(FILES program/resources/icons/Quillery.png DESTINATION share/icons/hicolor/64x64/apps RENAME quillery.png)

# Registration, link and desktop entry name the installation's final place, known only when installing.
set(quillery_server_files)
foreach(server IN LISTS quillery_com_servers)
  list(APPEND quillery_server_files $<TARGET_FILE_NAME:${server}>)
endforeach()
set(QUILLERY_REGSVR $<TARGET_FILE:regsvr>)
set(QUILLERY_DESKTOP_TEMPLATE ${PROJECT_SOURCE_DIR}/program/resources/quillery.desktop.in)
configure_file(${PROJECT_SOURCE_DIR}/cmake/QuilleryInstallSteps.cmake.in
  ${PROJECT_BINARY_DIR}/QuilleryInstallSteps.cmake.gen @ONLY)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/QuilleryInstallSteps.cmake
  INPUT ${PROJECT_BINARY_DIR}/QuilleryInstallSteps.cmake.gen)
install(SCRIPT ${PROJECT_BINARY_DIR}/QuilleryInstallSteps.cmake)
