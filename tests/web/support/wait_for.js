// Waiting for a state, never for a fixed time: these machines are loaded,
// and frames come late.
'use strict';

// waitFor(what, seconds, check): runs the async check until it yields a
// truthy value, which it resolves to; fails naming what did not happen when
// the seconds pass first.
async function waitFor(what, seconds, check) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
        const value = await check();
        if (value)
            return value;
        if (Date.now() > deadline)
            throw new Error(`${what} did not happen within ${seconds} s`);
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
}

module.exports = { waitFor };
