// The page's web requests: answered from this machine over plain http (the one exception),
// refused to anywhere else unless it is https.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { PLAYER, launch, openGame, startServer, waitForState } from './support.mjs';

let served;
let services;
let browser;
let asked = [];
before(async () => {
  served = await startServer();
  // The public-address echo and the geolocation service, as the game's settings name them.
  services = createServer((request, response) => {
    asked.push(request.url);
    response.setHeader('Access-Control-Allow-Origin', '*');
    if (request.url === '/long-echo') {
      response.end('1'.repeat(256 * 1024));
    } else if (request.url === '/echo') {
      response.end('203.0.113.5\n');
    } else if (request.url === '/geo/203.0.113.5/json/') {
      response.setHeader('Content-Type', 'application/json');
      response.end(JSON.stringify({ country_code: 'NL' }));
    } else {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((done) => services.listen(0, '127.0.0.1', done));
  browser = await launch();
});
after(async () => {
  await browser?.close();
  services?.close();
  served?.server.close();
});

async function country(settings) {
  const context = await browser.newContext();
  const page = await openGame(context, served.url, { ...PLAYER, settings });
  const s = await waitForState(page, (x) => x.log.some((l) => /country/i.test(l.text)),
                               'the country looked up', 10000);
  await context.close();
  return s;
}

test('the country is looked up through this machine', async () => {
  const base = `http://127.0.0.1:${services.address().port}`;
  asked = [];
  const s = await country({ ipEchoUrl: `${base}/echo`, geoBaseUrl: `${base}/geo` });
  assert.equal(s.ads.country, 'NL');
  assert.deepEqual(asked, ['/echo', '/geo/203.0.113.5/json/']);
});

test('plain http to anywhere else is not even sent', async () => {
  asked = [];
  const s = await country({ ipEchoUrl: 'http://example.invalid/echo',
                            geoBaseUrl: 'http://example.invalid/geo' });
  assert.equal(s.ads.country, 'None');
  const line = s.log.find((l) => /public address cannot be read/.test(l.text));
  assert.ok(line && /only https/.test(line.text), JSON.stringify(s.log));
  assert.deepEqual(asked, []);
});

test('a reply longer than its cap is a failure, not a truncation', async () => {
  const base = `http://127.0.0.1:${services.address().port}`;
  const s = await country({ ipEchoUrl: `${base}/long-echo`, geoBaseUrl: `${base}/geo` });
  assert.equal(s.ads.country, 'None');
  const line = s.log.find((l) => /public address cannot be read/.test(l.text));
  assert.ok(line && /longer than/.test(line.text), JSON.stringify(s.log));
});
