// The page on a phone and on a desktop: the whole game screen in view at the largest size that
// fits, crisp at the device's pixel ratio, nothing to scroll, every button on screen. A phone's
// shape is filled to its edges, the bars at its ends; a desktop's too, with the bars turned
// into panels beside the board; a shape between the two is letterboxed. Each viewport leaves
// a screenshot in build-web/screenshots/ for a person to look at.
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

// The colour of the canvas at a point in game units (a screen `wide` units across).
const colourAt = (page, x, y, wide = 540) => page.evaluate(([ux, uy, across]) => {
  const canvas = document.getElementById('game');
  const units = canvas.width / across;
  const pixel = canvas.getContext('2d').getImageData(Math.round(ux * units),
                                                     Math.round(uy * units), 1, 1).data;
  return [pixel[0], pixel[1], pixel[2]];
}, [x, y, wide]);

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
test('a window between a phone and a square letterboxes it',
  () => checkLayout('desktop-narrow', { viewport: { width: 800, height: 900 } }, false));

// Every named button a player needs, on screen, and where the layout says it is.
const BAR_BUTTONS = ['restart', 'add', 'tip', 'bomb', 'clear', 'undo', 'daily', 'screen:achievements'];

async function checkWide(page, name, viewport) {
  const box = await page.locator('#game').boundingBox();
  assert.ok(box.x <= 1 && box.y <= 1 && box.width >= viewport.width - 1 &&
            box.height >= viewport.height - 1, `${name}: the canvas fills the window: ${JSON.stringify(box)}`);
  const s = await state(page);
  const { width, height } = s.screen;
  assert.ok(s.screen.wide, `${name}: side panels`);
  assert.equal(height, 960);
  assert.ok(Math.abs(width / height - viewport.width / viewport.height) < 0.01, `${name}: ${width} wide`);
  const column = (width - 540) / 2;
  for (const button of BAR_BUTTONS) {
    const b = s.buttons[button];
    assert.ok(b.visible, `${name}: ${button} is shown`);
    assert.ok(b.x - b.width / 2 >= 0 && b.x + b.width / 2 <= width &&
              b.y - b.height / 2 >= 0 && b.y + b.height / 2 <= height, `${name}: ${button} on screen`);
    const left = ['daily', 'screen:achievements'].includes(button);
    assert.ok(left ? b.x + b.width / 2 <= column : b.x - b.width / 2 >= column + 540,
              `${name}: ${button} in its side panel: ${JSON.stringify(b)}`);
  }
  for (const tile of s.board) {
    assert.ok(tile.x > column && tile.x < column + 540, `${name}: tile ${tile.index} in the column`);
  }
  // No band of the page's black anywhere across: the panels' white runs from both edges of
  // the screen to the board's column (their buttons keep a margin), the board's ground between.
  for (const y of [4, 480, 956]) {
    for (const x of [2, column - 2, column + 542, width - 2]) {
      assert.deepEqual(await colourAt(page, x, y, width), WHITE, `${name}: a panel at ${x},${y}`);
    }
  }
  assert.deepEqual(await colourAt(page, width / 2, 880, width), PAPER, `${name}: the board's ground`);
  return s;
}

test('a desktop puts the bars in panels beside the board, and its buttons work', async () => {
  const context = await browser.newContext(DESKTOP);
  const page = await openGame(context, served.url, PLAYER);
  await readyToPlay(page);
  const s = await checkWide(page, 'desktop', DESKTOP.viewport);
  await page.screenshot({ path: join(shotsDir, 'desktop.png') });
  const cells = s.board.length;
  const add = await onPage(page, s.buttons.add.x, s.buttons.add.y);
  await page.mouse.click(add.x, add.y);
  await waitForState(page, (x) => x.board.length > cells, 'desktop: numbers added');
  assert.deepEqual(page.errors, []);
  await context.close();
});
test('the page follows the window as it resizes', async () => {
  const context = await browser.newContext(DESKTOP);
  const page = await openGame(context, served.url, PLAYER);
  // Tall: the same game, re-fitted, fills the window with its bottom bar at the bottom.
  await page.setViewportSize({ width: 600, height: 1400 });
  await page.waitForTimeout(200);
  const box = await page.locator('#game').boundingBox();
  assert.ok(Math.abs(box.width - 600) <= 1 && Math.abs(box.height - 1400) <= 1, JSON.stringify(box));
  const tall = (540 * box.height) / box.width;
  assert.deepEqual(await colourAt(page, 535, tall - 168), WHITE, 'the bottom bar followed');
  assert.deepEqual(await colourAt(page, 535, tall - 173), PAPER, 'the board grew to meet it');
  // Wide again: the panels come back beside the same board.
  await page.setViewportSize(DESKTOP.viewport);
  await page.waitForTimeout(200);
  await checkWide(page, 'desktop again', DESKTOP.viewport);
  assert.deepEqual(page.errors, []);
  await context.close();
});
