// A slow link for the test server: every response starts some time late and
// all of them share one link of a fixed rate, as on a phone's mobile
// network. The page's service worker fetches over it too, which the
// browser's own network throttling would let pass at full speed.
'use strict';

// Lighthouse's "Slow 4G": 150 ms round trip, 1.6 Mbit/s less its 10%.
const slow4g = { latencyMs: 150, bytesPerSecond: 180000 };

const tickMs = 5;
const segment = 1460;
// A busy machine runs the link's ticks late: the time since the last one is
// still sent in full, up to this much of it (an idle link saves nothing up).
const catchUpMs = 100;

// makeLink({ latencyMs, bytesPerSecond }): { send(response, head, bytes) }:
// after the latency writes the response's head (head(), which calls
// writeHead) and then its body, sharing the rate with every body being sent,
// segment by segment in turn, and ends the response.
function makeLink({ latencyMs, bytesPerSecond }) {
    const sending = [];
    let budget = 0;
    let last = 0;
    let timer = null;

    function tick() {
        const now = performance.now();
        budget = Math.min(budget + (now - last) * bytesPerSecond / 1000, bytesPerSecond * catchUpMs / 1000 + segment);
        last = now;
        while (budget >= 1 && sending.length > 0) {
            const body = sending.shift();
            const size = Math.min(segment, body.bytes.length - body.sent, Math.floor(budget));
            if (!body.response.destroyed)
                body.response.write(body.bytes.subarray(body.sent, body.sent + size));
            body.sent += size;
            budget -= size;
            if (body.sent < body.bytes.length && !body.response.destroyed)
                sending.push(body);
            else
                body.response.end();
        }
        if (sending.length === 0) {
            clearInterval(timer);
            timer = null;
        }
    }

    function start(body) {
        if (body.bytes.length === 0) {
            body.response.end();
            return;
        }
        sending.push(body);
        if (!timer) {
            last = performance.now();
            budget = 0;
            timer = setInterval(tick, tickMs);
        }
    }

    return {
        send(response, head, bytes) {
            setTimeout(() => {
                head();
                start({ response, bytes, sent: 0 });
            }, latencyMs);
        },
    };
}

module.exports = { makeLink, slow4g };
