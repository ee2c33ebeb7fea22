# The project's release as its own files tell it: the date of the version in
# CHANGELOG.md, the changelog in Debian's form and the licence in Debian's
# machine-readable copyright form, both for the package's documentation.

# mollibek_release_date(CHANGELOG VERSION OUT): the date of the section
# "## [VERSION] - YYYY-MM-DD"; without one, the configuration stops, since a
# version must not ship without its entry in the changelog.
function(mollibek_release_date changelog version out)
  file(READ ${changelog} text)
  string(REPLACE "." "\\." version_pattern ${version})
  if(NOT text MATCHES "\n## \\[${version_pattern}\\] - ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\n")
    message(FATAL_ERROR "CHANGELOG.md has no section \"## [${version}] - YYYY-MM-DD\" "
                        "for the project's version ${version}")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# The date as Debian's changelog writes it (RFC 5322), at midnight UTC.
function(mollibek_rfc5322_date iso_date out)
  string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" ignored ${iso_date})
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  # Sakamoto's rule for the day of the week, 0 for Sunday.
  set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR month_index "${month} - 1")
  list(GET month_offsets ${month_index} month_offset)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${month_offset} + ${day}) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  list(GET months ${month_index} month_name)
  set(${out} "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# Text files are read into lists of lines, where a semicolon would split a
# line: it stands as this character until the text is written again.
string(ASCII 26 mollibek_semicolon)

function(mollibek_lines file out)
  file(READ ${file} text)
  string(REPLACE ";" "${mollibek_semicolon}" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

function(mollibek_write file text)
  string(REPLACE "${mollibek_semicolon}" ";" text "${text}")
  file(WRITE ${file} "${text}")
endfunction()

# mollibek_debian_changelog(CHANGELOG PACKAGE MAINTAINER OUT): every released
# section of the keep-a-changelog file as an entry of a Debian changelog:
# "### Added" becomes "  * Added:", each "- " item a "    - " line under it.
function(mollibek_debian_changelog changelog package maintainer out)
  mollibek_lines(${changelog} lines)
  set(debian "")
  set(trailer "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## \\[([0-9][^]]*)\\] - ([0-9-]+)$")
      mollibek_rfc5322_date(${CMAKE_MATCH_2} date)
      string(APPEND debian "${trailer}${package} (${CMAKE_MATCH_1}) unstable; urgency=medium\n")
      set(trailer "\n -- ${maintainer}  ${date}\n\n")
    elseif(line MATCHES "^## ")
      string(APPEND debian "${trailer}")
      set(trailer "")
    elseif(trailer AND line MATCHES "^### (.+)$")
      string(APPEND debian "\n  * ${CMAKE_MATCH_1}:\n")
    elseif(trailer AND line MATCHES "^- (.+)$")
      string(APPEND debian "    - ${CMAKE_MATCH_1}\n")
    elseif(trailer AND line MATCHES "^  (.+)$")
      string(APPEND debian "      ${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  string(APPEND debian "${trailer}")
  string(STRIP "${debian}" debian)
  mollibek_write(${out} "${debian}\n")
endfunction()

# mollibek_licence_paragraph(LINES FIRST_LINE_PATTERN HOLDERS_OUT TEXT_OUT):
# the licence that begins at the line matching FIRST_LINE_PATTERN, as its
# copyright holders (the pattern's first group) and its text indented as a
# copyright file wants it, blank lines as " .", up to the end of the block.
function(mollibek_licence_paragraph lines first_line holders_out text_out)
  set(holders "")
  set(text "")
  foreach(line IN LISTS lines)
    if(NOT holders AND line MATCHES "${first_line}")
      set(holders ${CMAKE_MATCH_1})
    elseif(holders AND line MATCHES "^[ ]*$")
      string(APPEND text " .\n")
    elseif(holders AND line MATCHES "^[ ]*(.+)$")
      string(APPEND text " ${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  string(REGEX REPLACE "^ \\.\n" "" text "${text}")
  string(REGEX REPLACE "( \\.\n)+$" "" text "${text}")
  set(${holders_out} "${holders}" PARENT_SCOPE)
  set(${text_out} "${text}" PARENT_SCOPE)
endfunction()

# mollibek_debian_copyright(LICENSE FONT_CREDITS NAME CONTACT OUT): the MIT
# licence file as Debian's machine-readable copyright file, where the licence
# is called Expat, and the browser build's font table under freeglut's
# licence, as the font credits state it.
function(mollibek_debian_copyright license font_credits name contact out)
  mollibek_lines(${license} lines)
  mollibek_licence_paragraph("${lines}" "^Copyright \\(c\\) (.+)$" holders text)
  # In the credits the licence is the one indented block.
  mollibek_lines(${font_credits} lines)
  list(FILTER lines INCLUDE REGEX "^(  .*)?$")
  mollibek_licence_paragraph("${lines}" "^  Copyright \\(C\\) (.+)$" font_holders font_text)
  string(CONCAT copyright
         "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
         "Upstream-Name: ${name}\n"
         "Upstream-Contact: ${contact}\n"
         "\n"
         "Files: *\n"
         "Copyright: ${holders}\n"
         "License: Expat\n"
         "\n"
         "Files: platform/web/helvetica_bitmaps.cpp\n"
         "Copyright: ${font_holders}\n"
         "Comment: freeglut's Helvetica 18 and 12 bitmap fonts, read back from the\n"
         " installed toolkit, for the browser build; they derive from the X Window\n"
         " System's Adobe Helvetica bitmap fonts. See platform/web/FONT-CREDITS.\n"
         "License: MIT/X11\n"
         "\n"
         "License: Expat\n"
         "${text}"
         "\n"
         "License: MIT/X11\n"
         "${font_text}")
  mollibek_write(${out} "${copyright}")
endfunction()
