// The page on a phone and on a desktop: the whole game screen in view at the largest size that
// fits, crisp at the device's pixel ratio, nothing to scroll, every button on screen. A phone's
// shape is filled to its edges, the bars at its ends; a desktop's is letterboxed. Each viewport
// leaves a screenshot in build-web/screenshots/ for a person to look at.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { DESKTOP, PHONE, PLAYER, launch, onPage, openGame, readyToPlay, shotsDir, startServer,
  state, waitForState } from './support.mjs';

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

const WHITE = [255, 255, 255];      // the bars
const PAPER = [0xF4, 0xF1, 0xEA];   // the board's ground

// The colour of the canvas at a point in game units.
const colourAt = (page, x, y) => page.evaluate(([ux, uy]) => {
  const canvas = document.getElementById('game');
  const units = canvas.width / 540;
  const pixel = canvas.getContext('2d').getImageData(Math.round(ux * units),
                                                     Math.round(uy * units), 1, 1).data;
  return [pixel[0], pixel[1], pixel[2]];
}, [x, y]);

async function checkLayout(name, options, fills) {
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
  assert.ok(box.width >= width - 1 || box.height >= height - 1, `${name}: fills one side`);
  if (fills) {
    assert.ok(box.x <= 1 && box.y <= 1 && box.width >= width - 1 && box.height >= height - 1,
              `${name}: no band at any edge: ${JSON.stringify(box)}`);
  } else {
    assert.ok(Math.abs(box.width / box.height - 540 / 960) < 0.01, `${name}: letterboxed`);
    assert.ok(box.x > 100, `${name}: bars on the sides: ${JSON.stringify(box)}`);
  }
  // The game's screen in its own units: 540 wide, as tall as the canvas's shape.
  const tall = (540 * box.height) / box.width;
  assert.ok(fills ? tall > 1100 : Math.abs(tall - 960) < 1, `${name}: ${tall} units tall`);
  // The top bar meets the top; the bottom bar ends 60 units over the bottom (the banner's room),
  // its top edge where the board's ground ends, whatever the height.
  assert.deepEqual(await colourAt(page, 535, 3), WHITE, `${name}: the top bar at the top`);
  assert.deepEqual(await colourAt(page, 535, tall - 65), WHITE, `${name}: the bottom bar`);
  assert.deepEqual(await colourAt(page, 535, tall - 168), WHITE, `${name}: its top edge`);
  assert.deepEqual(await colourAt(page, 535, tall - 173), PAPER, `${name}: the board above it`);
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
    assert.ok(tile.x > 0 && tile.x < 540 && tile.y > 0 && tile.y < tall, `${name}: tile ${tile.index}`);
  }
  await page.screenshot({ path: join(shotsDir, `${name}.png`) });
  // A finger finds the add button where the taller screen put it.
  const cells = s.board.length;
  const add = await onPage(page, 139, tall - 115);
  if (options.hasTouch) {
    await page.touchscreen.tap(add.x, add.y);
  } else {
    await page.mouse.click(add.x, add.y);
  }
  await waitForState(page, (x) => x.board.length > cells, `${name}: numbers added`);
  assert.deepEqual(page.errors, []);
  await context.close();
}

test('a phone shows the whole game in portrait, to its edges', () =>
  checkLayout('phone', PHONE, true));
test('a desktop letterboxes it', () => checkLayout('desktop', DESKTOP, false));
test('the page follows the window as it resizes', async () => {
  const context = await browser.newContext(DESKTOP);
  const page = await openGame(context, served.url, PLAYER);
  // Tall: the same game, re-fitted, fills the window with its bottom bar at the bottom.
  await page.setViewportSize({ width: 600, height: 1400 });
  await page.waitForTimeout(200);
  let box = await page.locator('#game').boundingBox();
  assert.ok(Math.abs(box.width - 600) <= 1 && Math.abs(box.height - 1400) <= 1, JSON.stringify(box));
  const tall = (540 * box.height) / box.width;
  assert.deepEqual(await colourAt(page, 535, tall - 168), WHITE, 'the bottom bar followed');
  assert.deepEqual(await colourAt(page, 535, tall - 173), PAPER, 'the board grew to meet it');
  // Wide again: letterboxed, as laid out at first.
  await page.setViewportSize(DESKTOP.viewport);
  await page.waitForTimeout(200);
  box = await page.locator('#game').boundingBox();
  assert.ok(Math.abs(box.height - 800) <= 1 && Math.abs(box.width - 450) <= 1, JSON.stringify(box));
  assert.deepEqual(await colourAt(page, 535, 960 - 168), WHITE, 'the bottom bar came back');
  assert.deepEqual(page.errors, []);
  await context.close();
});
