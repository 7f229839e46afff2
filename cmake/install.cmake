# What `make install` and the packages hold, and the CPack settings.
# Linux: the usual tree (bin/, share/brelvik/runtime/, share/man/man1/,
# share/doc/brelvik/). Windows: one flat folder, where brelvik.exe finds
# runtime/ beside itself.
if(WIN32)
  set(brelvik_bin_dir .)
  set(brelvik_runtime_dir runtime)
  set(brelvik_doc_dir docs)
  set(brelvik_top_dir .)
  set(brelvik_example_dir examples)
else()
  set(brelvik_bin_dir bin)
  set(brelvik_runtime_dir share/brelvik/runtime)
  set(brelvik_doc_dir share/doc/brelvik)
  set(brelvik_top_dir share/doc/brelvik)
  set(brelvik_example_dir share/doc/brelvik/examples)
endif()

foreach(program zorvex brelvik mosalo brelvik-build)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${brelvik_bin_dir})
  endif()
endforeach()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/runtime/ DESTINATION ${brelvik_runtime_dir}
        FILES_MATCHING PATTERN "*.asm" PATTERN "src" EXCLUDE)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${brelvik_doc_dir}
        FILES_MATCHING PATTERN "*.md" PATTERN "*.png" PATTERN "man" EXCLUDE)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION ${brelvik_example_dir}
        FILES_MATCHING PATTERN "*.bas" PATTERN "README.md" PATTERN "make_picture.py"
        PATTERN "*.bmp" PATTERN "game/Makefile")
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${brelvik_top_dir})
if(WIN32)
  install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION .)
else()
  # Debian keeps the licence as the package's copyright file.
  install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${brelvik_doc_dir} RENAME copyright)
  # Man pages compressed, as Debian installs them.
  find_program(GZIP gzip)
  file(GLOB man_pages CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/man/*.1)
  set(man_gz "")
  foreach(page ${man_pages})
    get_filename_component(page_name ${page} NAME)
    set(gz ${CMAKE_BINARY_DIR}/man/${page_name}.gz)
    add_custom_command(OUTPUT ${gz}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
      COMMAND ${GZIP} -9nc ${page} > ${gz}
      DEPENDS ${page} VERBATIM)
    list(APPEND man_gz ${gz})
  endforeach()
  add_custom_target(man_pages ALL DEPENDS ${man_gz})
  install(FILES ${man_gz} DESTINATION share/man/man1)
endif()

set(CPACK_PACKAGE_NAME brelvik)
set(CPACK_PACKAGE_VERSION 1.0)
set(CPACK_PACKAGE_VENDOR "Brelvik toolchain team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "BASIC compiler, Z80 assembler and picture converter for TMS9918 cartridges")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CONTACT "Brelvik toolchain team")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DESCRIPTION
    "brelvik compiles BASIC programs into Z80 assembly for the ColecoVision,
the Sega SG-1000, MSX computers and the ColecoVision with the Super Game
Module; zorvex assembles it into the cartridge ROM; mosalo converts
pictures into video data. With the runtime library, man pages, manuals
and examples.")
set(CPACK_STRIP_FILES ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
if(WIN32)
  set(CPACK_PACKAGE_FILE_NAME brelvik-windows-x86_64)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
endif()
include(CPack)
