// The browser engines the page is tested in, each driven by its own
// automation behind one small interface, so that a test is written once and
// runs in every engine:
//
//   chromium  Debian's Chromium, headless, through playwright-core
//             (engine_chromium.js)
//   firefox   Debian's Firefox ESR, through puppeteer-core over WebDriver
//             BiDi (engine_firefox.js)
//   webkit    WebKitGTK's MiniBrowser, through WebKitWebDriver's classic
//             WebDriver (engine_webkit.js)
//
// Firefox and WebKit run in windows of the X server the test was started
// with (tools/with-xvfb.sh): headless Firefox gets no WebGL. A test runs in
// the engine MOLLIBEK_WEB_ENGINE names, Chromium by default; CTest runs each
// test file once in each engine it is listed for (tests/web/CMakeLists.txt).
//
// openBrowser(screen) resolves to a tab on a screen of
//   viewport     { width, height } in CSS pixels (WebKit's window can be no
//                narrower than a 447-pixel viewport: it gets that)
//   touch        a touch screen, known to the page from the start
//                (navigator.maxTouchPoints); WebKit's automation has none:
//                there the page learns of touch at the first touch
//   mobile       a phone's browser (Chromium only)
//   pixelRatio   device pixels per CSS pixel, 1 or 2
// and with initScripts, functions run in every page before its own scripts
// (WebKit: as soon as the page has loaded, which cannot hide anything from
// the page's start). The tab has
//   engine               the engine's name
//   viewport             the viewport it got
//   goto(url), reload()  resolve once the page has loaded
//   evaluate(fn, arg)    resolves to fn(arg) (fn may be async) run in the
//                        page, its result passed as JSON
//   keyDown(key), keyUp(key)   a real key event, for one character
//   click(point)         a real click of the mouse's main button
//   touch                fingers, numbered by the test: down(finger, point),
//                        move(finger, point), up(finger), cancel(), each
//                        resolving once the page has the events; points are
//                        { x, y } in CSS pixels of the viewport. touch.real
//                        tells whether the browser makes them as from a touch
//                        screen: WebKit's automation cannot, and there they
//                        are the Pointer Events a touch screen makes, made by
//                        script. A cancel is made by script in Firefox too.
//   screen()             resolves to the viewport as the engine shows it, in
//                        device pixels: { width, height, data } with four
//                        bytes a pixel
//   setOffline(offline)  the browser's network gone, or back (WebKit's
//                        automation cannot: there stopping the server is all)
//   complaints()         resolves to the console's errors and warnings and
//                        the uncaught errors since the tab opened, each a
//                        fault (WebKit: those of each page once it has
//                        loaded, and any problem the page shows the player)
//   close()
//   page                 Chromium only: playwright's page, for the tests only
//                        Chromium runs
'use strict';

const engineNames = ['chromium', 'firefox', 'webkit'];

function engineName() {
    const name = process.env.MOLLIBEK_WEB_ENGINE || 'chromium';
    if (!engineNames.includes(name))
        throw new Error(`MOLLIBEK_WEB_ENGINE is ${name}: it must be one of ${engineNames.join(', ')}`);
    return name;
}

const engine = engineName();

function openBrowser(screen = {}) {
    return require(`./engine_${engine}`).openBrowser({
        viewport: { width: 800, height: 700 }, touch: false, mobile: false, pixelRatio: 1, initScripts: [], ...screen,
    });
}

module.exports = { engine, openBrowser };
