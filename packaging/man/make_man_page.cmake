# Writes a gzipped manual page from a program's --help and --version with
# help2man. Run as: cmake -DHELP2MAN=... -DPROGRAM=... -DSECTION=...
#   -DINCLUDE=<file.h2m> -DOUTPUT=<page.N.gz> -P make_man_page.cmake
#
# The game builds its QApplication before it reads options, so it needs a Qt
# platform even for --help: offscreen needs no display. HOME is "~" so that a
# default path under the home folder reads as ~/... on the page rather than as
# the home of whoever built it.
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{HOME} "~")
unset(ENV{XDG_DATA_HOME})
unset(ENV{XDG_CONFIG_HOME})
# The page is English, whatever the builder's language.
set(ENV{LC_ALL} C.UTF-8)
unset(ENV{LANGUAGE})

get_filename_component(page "${OUTPUT}" NAME_WLE)
get_filename_component(folder "${OUTPUT}" DIRECTORY)
set(plain "${folder}/${page}")
execute_process(
    COMMAND "${HELP2MAN}" --no-info --section=${SECTION} --include=${INCLUDE}
            --output=${plain} "${PROGRAM}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "help2man failed on ${PROGRAM}: ${status}")
endif()
# -n leaves the name and time out of the header, so the same page gives the same bytes.
execute_process(COMMAND gzip -9nf "${plain}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${plain}")
endif()
