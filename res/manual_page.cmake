# Puts the manual page's section on the window, made at build time from the
# program's own tables, into the page's template, and names the version.
# Arguments: TEMPLATE, SECTION, OUTPUT and PROJECT_VERSION.
file(READ ${TEMPLATE} page)
file(READ ${SECTION} TONALITH_MANUAL_WINDOW)
# The section stands in for the line of its placeholder, which ends the line.
string(REGEX REPLACE "\n$" "" TONALITH_MANUAL_WINDOW "${TONALITH_MANUAL_WINDOW}")
string(CONFIGURE "${page}" page @ONLY)
file(WRITE ${OUTPUT} "${page}")
