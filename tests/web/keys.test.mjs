// Keys in the browser: the page's own Tab, arrows and Enter go to the game, under the desktop's
// names, and an armed bomb goes off where the focus ring stands.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { DESKTOP, PLAYER, launch, openGame, readyToPlay, startServer, state,
         waitForState } from './support.mjs';

test('the keyboard walks the buttons and sets the bomb off on the focused tile', async () => {
  const served = await startServer();
  const browser = await launch();
  try {
    const context = await browser.newContext(DESKTOP);
    const page = await openGame(context, served.url, PLAYER);
    await readyToPlay(page);
    await page.keyboard.press('Tab');
    await waitForState(page, (s) => s.focus === 'restart', 'Tab on the first button');
    await page.keyboard.press('Shift+Tab');
    await waitForState(page, (s) => s.focus === 'screen:achievements', 'Shift+Tab walks back');
    await page.keyboard.press('b');
    await waitForState(page, (s) => s.boosters.Bomb.active, 'B picks the bomb up');
    for (const key of ['ArrowDown', 'ArrowDown', 'ArrowRight', 'ArrowRight', 'ArrowRight',
                       'ArrowRight']) {
      await page.keyboard.press(key);
    }
    await waitForState(page, (s) => s.focus === 13, 'the arrows on tile 13');
    await page.keyboard.press('Enter');
    const after = await waitForState(page, (s) => s.boosters.Bomb.count === 0 &&
                                     s.board[13].value === -1, 'the blast');
    const cleared = after.board.filter((t) => t.value === -1).map((t) => t.index);
    assert.deepEqual(cleared, [3, 4, 5, 12, 13, 14, 21, 22, 23]);
    assert.equal((await state(page)).focus, 13);
    await context.close();
  } finally {
    await browser.close();
    served.server.close();
  }
});
