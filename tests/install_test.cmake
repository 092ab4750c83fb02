# Installs the build into a fresh prefix and checks the installed tree: every file in its
# place, the help document found by the program's own lookup from bin/, the desktop entry
# and AppStream file valid where Debian's validators are installed, and the manual page
# without groff warnings where man is installed.
# Run with -DBUILD_DIR=... -DPREFIX=... -DPROBE=<install_probe> -P install_test.cmake.

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

foreach(file
    bin/zoomlens
    share/zoomlens/quolt.hlp
    share/zoomlens/de/quolt.hlp
    share/zoomlens/fr/quolt.hlp
    share/zoomlens/es/quolt.hlp
    share/zoomlens/figures/bench-parts.png
    share/zoomlens/figures/bench-parts@2x.png
    share/zoomlens/figures/de/bench-parts.png
    share/zoomlens/figures/lens3-positions.png
    share/zoomlens/worksheet.hlp
    share/zoomlens/de/worksheet.hlp
    share/zoomlens/fr/worksheet.hlp
    share/zoomlens/es/worksheet.hlp
    share/zoomlens/key.hlp
    share/zoomlens/de/key.hlp
    share/zoomlens/fr/key.hlp
    share/zoomlens/es/key.hlp
    share/zoomlens/translations/zoomlens_de.qm
    share/zoomlens/translations/zoomlens_fr.qm
    share/zoomlens/translations/zoomlens_es.qm
    share/applications/zoomlens.desktop
    share/icons/hicolor/scalable/apps/zoomlens.svg
    share/metainfo/zoomlens.metainfo.xml
    share/man/man1/zoomlens.1)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# The probe beside the installed program must find the installed help, not the source tree's.
file(COPY "${PROBE}" DESTINATION "${PREFIX}/bin")
get_filename_component(probe_name "${PROBE}" NAME)
execute_process(COMMAND "${PREFIX}/bin/${probe_name}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE "${PREFIX}/bin/${probe_name}")
file(REAL_PATH "${PREFIX}/share/zoomlens/quolt.hlp" expected)
if(NOT rc EQUAL 0 OR NOT found STREQUAL expected)
  message(FATAL_ERROR "help lookup from bin/ found '${found}', expected '${expected}'")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${PREFIX}/share/applications/zoomlens.desktop"
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate failed")
  endif()
else()
  message(STATUS "desktop-file-validate not installed: desktop entry not validated")
endif()

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  # The id is the program's plain name, as are the desktop entry's and the metainfo file's;
  # a reverse-DNS id would need a domain this project does not have.
  execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net
    --override=cid-desktopapp-is-not-rdns=info
    "${PREFIX}/share/metainfo/zoomlens.metainfo.xml" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate failed")
  endif()
else()
  message(STATUS "appstreamcli not installed: metainfo not validated")
endif()

find_program(MAN man)
if(MAN)
  # As lintian checks a manual page: every warning of groff is an error.
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 MANROFFSEQ= MANWIDTH=80
    "${MAN}" --warnings -E UTF-8 -l -Tutf8 -Z "${PREFIX}/share/man/man1/zoomlens.1"
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE warnings)
  if(NOT rc EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man reports on zoomlens.1 (${rc}): ${warnings}")
  endif()
else()
  message(STATUS "man not installed: manual page not checked")
endif()
