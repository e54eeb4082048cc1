# The Windows installer (CPack's NSIS generator, `cpack -G NSIS` in the build
# directory), for a native build with Qt: the programs with Qt's DLLs and
# plugins beside them (windeployqt, with Qt's Polish texts, which the window
# loads), the other DLLs they load, a Start-menu entry, the icon, project
# files opened by the program, and an uninstaller.
if(LOTRIX_BUILD_GUI)
  find_program(LOTRIX_WINDEPLOYQT NAMES windeployqt6 windeployqt REQUIRED)
  # MSYS2 keeps its DLLs beside its compiler.
  get_filename_component(toolchain_bin "${CMAKE_CXX_COMPILER}" DIRECTORY)
  install(CODE "
    set(bin \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    execute_process(COMMAND \"${LOTRIX_WINDEPLOYQT}\" --release --translations pl
                            --no-compiler-runtime \"\${bin}/lotrix.exe\"
                    COMMAND_ERROR_IS_FATAL ANY)
    # Qt's tool copies only Qt's own DLLs; the compiler's runtime, gumbo and
    # QtKeychain come from the toolchain's bin folder.
    file(GET_RUNTIME_DEPENDENCIES
         EXECUTABLES \"\${bin}/lotrix.exe\" \"\${bin}/lotrix-page.exe\"
         RESOLVED_DEPENDENCIES_VAR dlls
         PRE_EXCLUDE_REGEXES \"^api-ms-\" \"^ext-ms-\"
         POST_EXCLUDE_REGEXES \"[Ss]ystem32\" \"[Ww]in[Ss]x[Ss]\"
         DIRECTORIES \"${toolchain_bin}\" \"$<TARGET_FILE_DIR:Qt6::Core>\")
    file(COPY \${dlls} DESTINATION \"\${bin}\")
  ")
endif()

set(CPACK_PACKAGE_INSTALL_DIRECTORY Lotrix)
set(CPACK_NSIS_PACKAGE_NAME Lotrix)
set(CPACK_NSIS_DISPLAY_NAME "Lotrix ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON "${icons}/lotrix.ico")
set(CPACK_NSIS_MUI_UNIICON "${icons}/lotrix.ico")
set(CPACK_NSIS_INSTALLED_ICON_NAME "${CMAKE_INSTALL_BINDIR}\\\\lotrix.exe")
set(CPACK_NSIS_URL_INFO_ABOUT "${PROJECT_HOMEPAGE_URL}")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The Start-menu entry: the program in bin, named "Lotrix".
set(CPACK_PACKAGE_EXECUTABLES lotrix Lotrix)
# .lotrix files open in the program, with its icon; removed on uninstall.
set(type "Lotrix.Project")
string(CONCAT CPACK_NSIS_EXTRA_INSTALL_COMMANDS
  "WriteRegStr HKCR '.lotrix' '' '${type}'\n"
  "WriteRegStr HKCR '.lotrix' 'Content Type' 'application/x-lotrix-project'\n"
  "WriteRegStr HKCR '${type}' '' 'Projekt Lotrix'\n"
  "WriteRegStr HKCR '${type}\\\\DefaultIcon' '' '$INSTDIR\\\\${CMAKE_INSTALL_BINDIR}\\\\lotrix.exe,0'\n"
  "WriteRegStr HKCR '${type}\\\\shell\\\\open\\\\command' '' "
  "'\"$INSTDIR\\\\${CMAKE_INSTALL_BINDIR}\\\\lotrix.exe\" \"%1\"'\n"
  "System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'\n")
string(CONCAT CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
  "DeleteRegKey HKCR '.lotrix'\n"
  "DeleteRegKey HKCR '${type}'\n"
  "System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'\n")
