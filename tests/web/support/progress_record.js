// An init script that records, from the page's first moment, every value the
// download's progress bar (the page's <progress> element) and the status
// line take, with the time since navigation: the page reads them back
// through mollibekProgress.read() as [{ ms, bar, max, status }], one entry
// for each change.
'use strict';

function installProgressRecord() {
    const changes = [];
    let last = '';
    function note() {
        const bar = document.querySelector('progress');
        const status = document.getElementById('status');
        const now = {
            bar: bar && bar.isConnected && !bar.hidden ? Number(bar.getAttribute('value')) : null,
            max: bar ? Number(bar.getAttribute('max')) : null,
            status: status ? status.textContent : null,
        };
        const key = JSON.stringify(now);
        if (key !== last) {
            last = key;
            changes.push({ ms: performance.now(), ...now });
        }
    }
    new MutationObserver(note).observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
    window.mollibekProgress = { read: () => (note(), changes) };
}

module.exports = { installProgressRecord };
