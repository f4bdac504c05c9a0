// The page on a phone and on a desktop: the whole game screen in view at the largest size that
// fits, crisp at the device's pixel ratio, nothing to scroll, every button on screen. Each
// viewport leaves a screenshot in build-web/screenshots/ for a person to look at.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { DESKTOP, PHONE, PLAYER, launch, openGame, readyToPlay, shotsDir, startServer, state }
  from './support.mjs';

let browser;
let served;
before(async () => {
  served = await startServer();
  browser = await launch();
  await mkdir(shotsDir, { recursive: true });
});
after(async () => {
  await browser?.close();
  served?.server.close();
});

async function checkLayout(name, options) {
  const context = await browser.newContext(options);
  const page = await openGame(context, served.url, PLAYER);
  await readyToPlay(page);
  const { width, height } = options.viewport;
  const box = await page.locator('#game').boundingBox();
  const page2d = await page.evaluate(() => ({
    pixels: [document.getElementById('game').width, document.getElementById('game').height],
    scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
    ratio: window.devicePixelRatio,
  }));
  // In view, centred, and as large as the window allows at the game's portrait shape.
  assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= width + 0.5 &&
            box.y + box.height <= height + 0.5, `${name}: ${JSON.stringify(box)}`);
  assert.ok(Math.abs(box.width / box.height - 540 / 960) < 0.01, `${name}: portrait shape`);
  assert.ok(box.width >= width - 1 || box.height >= height - 1, `${name}: fills one side`);
  assert.ok(Math.abs(page2d.pixels[0] - box.width * page2d.ratio) <= 1,
            `${name}: the canvas holds the device's pixels`);
  assert.deepEqual(page2d.scroll, [width, height], `${name}: nothing to scroll`);
  const s = await state(page);
  for (const [button, shown] of Object.entries(s.buttons)) {
    if (['restart', 'add', 'tip', 'bomb', 'clear', 'undo', 'screen:achievements'].includes(button)) {
      assert.ok(shown.visible, `${name}: ${button} is shown`);
    }
  }
  for (const tile of s.board) {
    assert.ok(tile.x > 0 && tile.x < 540 && tile.y > 0 && tile.y < 960, `${name}: tile ${tile.index}`);
  }
  await page.screenshot({ path: join(shotsDir, `${name}.png`) });
  assert.deepEqual(page.errors, []);
  await context.close();
}

test('a phone shows the whole game in portrait', () => checkLayout('phone', PHONE));
test('a desktop letterboxes it', () => checkLayout('desktop', DESKTOP));
test('the page follows the window as it resizes', async () => {
  const context = await browser.newContext(DESKTOP);
  const page = await openGame(context, served.url, PLAYER);
  await page.setViewportSize({ width: 600, height: 1400 });
  await page.waitForTimeout(200);
  const box = await page.locator('#game').boundingBox();
  assert.ok(Math.abs(box.width - 600) <= 1, JSON.stringify(box));
  await context.close();
});
