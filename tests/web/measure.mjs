// The page's figures, for docs/performance.md: what it transfers, how fast it first draws, how
// little it does at rest, its frame rate while something moves, and its own frame time on the
// largest board. Not a test: it prints what it measured. Run after `scripts/web.sh build`:
//   node tests/web/measure.mjs
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { DESKTOP, PHONE, PLAYER, buildDir, launch, openGame, readyToPlay, savedBoard,
         startServer, state } from './support.mjs';

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const kb = (n) => `${(n / 1024).toFixed(0)} KB`;

const served = await startServer();
const browser = await launch();

// Transfer: the wasm and the scripts, raw and as a server would gzip them.
let raw = 0;
let zipped = 0;
for (const file of ['game.wasm', 'game.js', 'numbers.js']) {
  const bytes = await readFile(join(buildDir, file));
  raw += bytes.length;
  zipped += gzipSync(bytes, { level: 9 }).length;
  console.log(`${file}: ${kb(bytes.length)} (${kb(gzipSync(bytes, { level: 9 }).length)} gzipped)`);
}
console.log(`wasm + JS: ${kb(raw)}, ${kb(zipped)} gzipped`);

// Cold load to the first drawn frame, in fresh contexts (nothing cached).
const loads = [];
for (let i = 0; i < 5; ++i) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await page.goto(served.url);
  await page.waitForFunction(() => window.numbers?.stats.firstFrameMs !== null);
  loads.push(await page.evaluate(() => window.numbers.stats.firstFrameMs));
  await context.close();
}
console.log(`first frame: median ${median(loads).toFixed(0)} ms of ${loads.map((x) => x.toFixed(0)).join(', ')}`);

// At rest, and during an animation (the tutorial's finger moving).
{
  const context = await browser.newContext(PHONE);
  const page = await openGame(context, served.url, PLAYER);
  await readyToPlay(page);
  await page.waitForTimeout(1000);
  const before = await page.evaluate(() => ({ ...window.numbers.stats }));
  await page.waitForTimeout(5000);
  const after = await page.evaluate(() => ({ ...window.numbers.stats }));
  console.log(`at rest: ${((after.framesRun - before.framesRun) / 5).toFixed(1)} frames/s run, ` +
              `${((after.framesDrawn - before.framesDrawn) / 5).toFixed(1)} drawn/s over 5 s`);
  await context.close();
}
{
  const context = await browser.newContext(PHONE);
  const page = await openGame(context, served.url);
  await page.evaluate(() => window.numbers.command('{"cmd":"press","button":"message"}'));
  await page.waitForTimeout(300);
  const before = await page.evaluate(() => ({ ...window.numbers.stats }));
  await page.waitForTimeout(2000);
  const after = await page.evaluate(() => ({ ...window.numbers.stats }));
  const display = await page.evaluate(() => new Promise((done) => {
    let n = 0;
    const t0 = performance.now();
    const step = () => (++n < 60 ? requestAnimationFrame(step) : done(60000 / (performance.now() - t0)));
    requestAnimationFrame(step);
  }));
  console.log(`animating: ${((after.framesRun - before.framesRun) / 2).toFixed(1)} frames/s ` +
              `(the display's rate here: ${display.toFixed(1)})`);
  await context.close();
}

// The page's own frame time on a board of 6,910 cells, while a finger scrolls it.
{
  const cells = Array.from({ length: 6910 }, (_, i) => (i % 4 === 0 ? 0 : 1 + ((i * 7) % 9)));
  const context = await browser.newContext(DESKTOP);
  const page = await openGame(context, served.url,
                              { prefs: { ...PLAYER.prefs, LastGrid: savedBoard(cells) } });
  await readyToPlay(page);
  const s = await state(page);
  const box = await page.locator('#game').boundingBox();
  const x = box.x + box.width / 2;
  const top = box.y + box.height * 0.3;
  await page.evaluate(() => { window.numbers.stats.frameMs.length = 0; });
  const drawnBefore = await page.evaluate(() => window.numbers.stats.framesDrawn);
  await page.mouse.move(x, top + 200);
  await page.mouse.down();
  for (let i = 0; i < 160; ++i) {
    await page.mouse.move(x, top + 200 - 150 * Math.sin(i / 10));
    await page.waitForTimeout(16);
  }
  await page.mouse.up();
  const times = await page.evaluate(() => window.numbers.stats.frameMs.slice(-100));
  const drawn = (await page.evaluate(() => window.numbers.stats.framesDrawn)) - drawnBefore;
  console.log(`frame time at ${s.cells} cells: median ${median(times).toFixed(2)} ms ` +
              `over ${times.length} frames (max ${Math.max(...times).toFixed(2)}), ` +
              `${drawn} frames drew while the finger scrolled`);
  await page.screenshot({ path: join(buildDir, 'screenshots', 'largest-board.png') });
  await context.close();
}

await browser.close();
served.server.close();
