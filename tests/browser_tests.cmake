# The browser tests (ctest -L web) need emscripten to build the page, node to
# run the page's rules and tests, the three engines to open the page in
# (Chromium, Firefox ESR, and WebKitGTK's MiniBrowser with its WebDriver), and
# the page tests' node packages. Each tool is looked for on PATH, where the tests will
# run it. Where one is missing the browser tests are left out, with one
# message naming what is missing and how to install it; with
# MOLLIBEK_WEB_TESTS on, the configuration stops there instead.
#
# Sets mollibek_browser_tests (whether they are built), MOLLIBEK_NODE and
# mollibek_web_build, the folder the native build builds the page in.

set(mollibek_web_build ${PROJECT_BINARY_DIR}/web)

find_program(MOLLIBEK_EMCMAKE emcmake PATHS ENV PATH NO_DEFAULT_PATH DOC "emscripten's emcmake, which builds the page")
find_program(MOLLIBEK_NODE node PATHS ENV PATH NO_DEFAULT_PATH DOC "node, which runs the page's tests")
find_program(MOLLIBEK_CHROMIUM chromium PATHS ENV PATH NO_DEFAULT_PATH DOC "Chromium, in which the page's tests open the page")
find_program(MOLLIBEK_FIREFOX firefox-esr PATHS ENV PATH NO_DEFAULT_PATH DOC "Firefox ESR, in which the page's tests open the page")
find_program(MOLLIBEK_WEBKIT_DRIVER WebKitWebDriver PATHS ENV PATH NO_DEFAULT_PATH
             DOC "WebKitGTK's WebDriver, through which the page's tests open the page in MiniBrowser")

set(missing "")
set(packages "")
if(NOT MOLLIBEK_EMCMAKE)
  list(APPEND missing emscripten)
  list(APPEND packages emscripten)
endif()
if(NOT MOLLIBEK_NODE)
  list(APPEND missing node)
  list(APPEND packages nodejs)
endif()
if(NOT MOLLIBEK_CHROMIUM)
  list(APPEND missing Chromium)
  list(APPEND packages chromium)
endif()
if(NOT MOLLIBEK_FIREFOX)
  list(APPEND missing "Firefox ESR")
  list(APPEND packages firefox-esr)
endif()
# (tests/web/support/engine_webkit.js starts this MiniBrowser)
if(NOT MOLLIBEK_WEBKIT_DRIVER OR NOT EXISTS /usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser)
  list(APPEND missing "WebKitGTK's WebDriver and MiniBrowser")
  list(APPEND packages webkit2gtk-driver)
endif()
# Every package that tests/web/package.json names must resolve from tests/web,
# as the tests will require it.
set(node_packages_found FALSE)
if(MOLLIBEK_NODE)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=NODE_PATH ${MOLLIBEK_NODE} -e
            "for (const name in require('./package.json').dependencies) require.resolve(name)"
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tests/web
    RESULT_VARIABLE resolved OUTPUT_QUIET ERROR_QUIET)
  if(resolved EQUAL 0)
    set(node_packages_found TRUE)
  endif()
endif()
set(npm_ci FALSE)
if(NOT node_packages_found AND (MOLLIBEK_NODE OR NOT EXISTS ${PROJECT_SOURCE_DIR}/tests/web/node_modules))
  list(APPEND missing "the page tests' node packages")
  set(npm_ci TRUE)
endif()

if(missing)
  list(JOIN missing ", " missing)
  set(how "")
  if(packages)
    list(JOIN packages " " packages)
    set(how "apt-get install ${packages}")
  endif()
  if(npm_ci)
    if(how)
      string(APPEND how " && ")
    endif()
    string(APPEND how "npm ci --prefix tests/web")
  endif()
  set(what "The browser tests (ctest -L web: the page's build, its rules under node, the page in Chromium, Firefox and WebKit)")
  if(MOLLIBEK_WEB_TESTS)
    message(FATAL_ERROR "${what} were asked for with MOLLIBEK_WEB_TESTS, but these are missing: ${missing}. "
                        "Install them (${how}) and configure again.")
  endif()
  message(WARNING "${what} are left out, since these are missing: ${missing}. To run them, install them "
                  "(${how}) and configure again; -DMOLLIBEK_WEB_TESTS=ON makes a missing one an error.")
  set(mollibek_browser_tests FALSE)
else()
  set(mollibek_browser_tests TRUE)
endif()
