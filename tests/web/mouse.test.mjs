// The mouse on a desktop page: only its left button touches the board.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { DESKTOP, PLAYER, launch, onPage, openGame, readyToPlay, startServer, state,
         waitForState } from './support.mjs';

test('a right or middle click selects no tile; a left click does', async () => {
  const served = await startServer();
  const browser = await launch();
  try {
    const context = await browser.newContext(DESKTOP);
    const page = await openGame(context, served.url, PLAYER);
    await readyToPlay(page);
    const tile = (await state(page)).board[4];
    const at = await onPage(page, tile.x, tile.y);
    for (const button of ['right', 'middle']) {
      await page.mouse.click(at.x, at.y, { button });
      await page.waitForTimeout(300);
      assert.equal((await state(page)).board[4].highlighted, false, `a ${button} click`);
    }
    // The left button pressed while the right is held, and let go first: a tap all the same.
    await page.mouse.move(at.x, at.y);
    await page.mouse.down({ button: 'right' });
    await page.mouse.down({ button: 'left' });
    await page.mouse.up({ button: 'left' });
    await page.mouse.up({ button: 'right' });
    await waitForState(page, (s) => s.board[4].highlighted, 'the tile selected by the left button');
    assert.deepEqual(page.errors, []);
    await context.close();
  } finally {
    await browser.close();
    served.server.close();
  }
});
