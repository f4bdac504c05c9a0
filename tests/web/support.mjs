// What the browser tests share: the built page served on the loopback interface, Debian's
// chromium driven through playwright-core, and the automation protocol through the page.
import { spawn } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../../scripts/web-serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const root = resolve(here, '../..');
export const buildDir = process.env.WEB_BUILD_DIR || join(root, 'build-web');
export const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';
// Screenshots are kept here for a person to look at.
export const shotsDir = join(buildDir, 'screenshots');

export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                       isMobile: true, hasTouch: true };
export const DESKTOP = { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 };

const ARGS = ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage',
              '--no-first-run', '--no-default-browser-check', '--mute-audio'];

export async function startServer() {
  const server = await serve(buildDir, 0);
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

export function launch() {
  return chromium.launch({ executablePath: chromiumPath, args: ARGS });
}

// A browser process of our own on a profile folder, so a test can kill it outright and start
// another on the same profile.
export async function launchOwned(profile) {
  const child = spawn(chromiumPath, [...ARGS, '--headless=new', `--user-data-dir=${profile}`,
                                     '--remote-debugging-port=0', 'about:blank'],
                      { stdio: ['ignore', 'ignore', 'pipe'] });
  const endpoint = await new Promise((done, fail) => {
    let text = '';
    const timer = setTimeout(() => fail(new Error(`chromium did not start: ${text}`)), 20000);
    child.stderr.on('data', (chunk) => {
      text += chunk;
      const found = /DevTools listening on (ws:\/\/\S+)/.exec(text);
      if (found) {
        clearTimeout(timer);
        done(found[1]);
      }
    });
    child.on('exit', () => fail(new Error(`chromium ended: ${text}`)));
  });
  const browser = await chromium.connectOverCDP(endpoint);
  return { child, browser };
}

export async function tempProfile() {
  return mkdtemp(join(tmpdir(), 'numbers-web-'));
}
export const removeProfile = (dir) => rm(dir, { recursive: true, force: true });

// Opens the page and waits for the game scene's board.
export async function openGame(context, url, launchOptions) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  if (launchOptions) {
    // The first load only: a reload must start on what the game saved, not on these keys.
    await page.addInitScript((options) => {
      if (!sessionStorage.getItem('numbers-launched')) {
        sessionStorage.setItem('numbers-launched', '1');
        window.numbersLaunch = options;
      }
    }, launchOptions);
  }
  await page.goto(url);
  await waitForState(page, (s) => s.board.length > 0, 'the board', 20000);
  page.errors = errors;
  return page;
}

export async function command(page, cmd) {
  const line = typeof cmd === 'string' ? cmd : JSON.stringify(cmd);
  const reply = JSON.parse(await page.evaluate((l) => window.numbers.command(l), line));
  if (!reply.ok) throw new Error(`${line}: ${reply.error}`);
  return reply;
}

export async function state(page) {
  return page.evaluate(() => {
    if (!window.numbers || !window.numbers.started()) return null;
    return JSON.parse(window.numbers.command('{"cmd":"state"}')).state;
  });
}

// Polls the state (the page runs on its own clock meanwhile) until `test` holds.
export async function waitForState(page, test, what, timeout = 8000) {
  const end = Date.now() + timeout;
  let last = null;
  while (Date.now() < end) {
    last = await state(page);
    if (last && test(last)) return last;
    await page.waitForTimeout(50);
  }
  throw new Error(`waited ${timeout} ms for ${what}; last state: ${JSON.stringify(last)?.slice(0, 400)}`);
}

// Where a point of the game's screen (in its units: 540 wide on a phone's shape, wider on a
// landscape window, as the game reports) is on the page, in CSS pixels.
export async function onPage(page, x, y) {
  const box = await page.locator('#game').boundingBox();
  const { screen } = await state(page);
  const pixels = box.width / screen.width;
  return { x: box.x + x * pixels, y: box.y + y * pixels };
}

// A finger on a tile, where the state says it is (the mouse, on a page without touch).
export async function touchTile(page, index) {
  const s = await state(page);
  const tile = s.board[index];
  if (!tile || !tile.interactable) throw new Error(`tile ${index} takes no tap: ${JSON.stringify(tile)}`);
  const at = await onPage(page, tile.x, tile.y);
  if (await page.evaluate(() => navigator.maxTouchPoints > 0)) {
    await page.touchscreen.tap(at.x, at.y);
  } else {
    await page.mouse.click(at.x, at.y);
  }
}

// Resolves once everything the game saved so far is in the browser's storage.
export const saved = (page) => page.evaluate(() => window.numbers.saved());

// What must survive: the board's live digits, the score, the record and the boosters.
export function kept(s) {
  return {
    board: s.board.map((t) => t.value),
    score: s.score,
    record: s.record,
    boosters: Object.fromEntries(Object.entries(s.boosters).map(([k, v]) => [k, v.count])),
  };
}

// A saved board as the store keeps it: one digit a cell, 0 for a cleared one.
export function savedBoard(values) {
  return JSON.stringify({
    Grid: values.map((v, i) => ({ _weight: v === 0 ? 5 : v, _value: v === 0 ? -1 : v,
                                  _currentIndex: i, _cellView: { instanceID: 0 } })),
  });
}

// A player past the tutorial, on a board whose first two digits pair, with boosters in hand.
export const PLAYER = {
  prefs: {
    Tutorial: 1, LevelsReload: 2, BonusTip: 2, BonusBomb: 1, BonusClear: 3, BonusUndo: 1,
    LastGrid: savedBoard([3, 3, 1, 9, 4, 6, 2, 7, 5, 8, 1, 2, 3, 4, 5, 6, 7, 8,
                          9, 1, 4, 2, 6, 3, 7, 8, 1]),
  },
};

// The game at rest with no dialog up (a greeting answered, if one came).
export async function readyToPlay(page) {
  await page.waitForTimeout(600);
  const s = await state(page);
  if (s.alerts.message.shown) {
    await command(page, { cmd: 'press', button: 'message' });
    await waitForState(page, (x) => !x.alerts.message.shown, 'the greeting answered');
    await page.waitForTimeout(500);
  }
}
