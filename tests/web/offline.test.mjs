// Added to a phone's home screen, the page plays without a network after its first visit.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { PHONE, launch, openGame, startServer, waitForState } from './support.mjs';

test('after one visit the page plays offline', async () => {
  const served = await startServer();
  const browser = await launch();
  try {
    const context = await browser.newContext(PHONE);
    const page = await openGame(context, served.url);
    const manifest = await page.evaluate(async () =>
      (await fetch(document.querySelector('link[rel=manifest]').href)).json());
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.orientation, 'portrait');
    // The worker has kept every file once it is active.
    await page.evaluate(async () => { await navigator.serviceWorker.ready; });
    context.setOffline(true);
    served.server.close();
    await page.reload();
    const s = await waitForState(page, (x) => x.board.length > 0, 'the board, offline', 20000);
    assert.equal(s.board.length, 27);
    const sprites = await page.evaluate(async () => (await fetch('sprites/bomb.svg')).ok);
    assert.ok(sprites, 'the sprites are kept too');
    await context.close();
  } finally {
    await browser.close();
    served.server.close();
  }
});
