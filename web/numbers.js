// The page around the game: the canvas it draws on, the fingers and the mouse, the sounds, the
// data folder kept in the browser's storage, and the frame loop that rests while nothing moves.
// window.numbers is what tests (and a curious player) reach: command(line) answers one line of
// the automation protocol, as `numbers --headless` does.
(() => {
  'use strict';

  const FONT = '"NumbersText", "DejaVu Sans", sans-serif';

  const canvas = document.getElementById('game');
  const ctx = canvas.getContext('2d', { alpha: false });
  const loading = document.getElementById('loading');
  const measuring = document.createElement('canvas').getContext('2d');

  const stats = {
    framesRun: 0,          // animation frames the game ran
    framesDrawn: 0,        // of those, frames that drew a new picture
    frameMs: [],           // the game's own time for each of the last frames
    firstFrameMs: null,    // from the page's navigation to its first picture
    pendingSaves: 0,       // saves of the data folder not yet in the browser's storage
    savesDone: 0,
  };

  let game = null;      // the game, once its start-up is done
  let runtime = null;   // the same module from its first moment (saves may come before that)
  let scale = 1;
  // The game's screen in its own units: 540 x 960 at its design shape, taller on a window of a
  // phone's shape, wider (with side panels by the board) on a window wider than it is tall,
  // as the game decides.
  let gameWidth = 540;
  let gameHeight = 960;

  // ---- Layout: the game's screen, as large as the window allows: it fills a phone and a
  // landscape window, and a shape between the two letterboxes it.
  function layout() {
    const width = window.innerWidth;
    const height = window.innerHeight;
    if (game) {
      gameHeight = game._numbers_resize(width, height);
      gameWidth = game._numbers_width();
    }
    const fit = Math.min(width / gameWidth, height / gameHeight);
    // Rounded, not floored: a phone's shape is the game's to within half a unit, and the
    // canvas should then meet all four edges of the window rather than leave a line bare.
    const cssWidth = Math.min(width, Math.round(gameWidth * fit));
    const cssHeight = Math.min(height, Math.round(gameHeight * fit));
    const ratio = window.devicePixelRatio || 1;
    canvas.style.width = `${cssWidth}px`;
    canvas.style.height = `${cssHeight}px`;
    canvas.style.left = `${Math.floor((width - cssWidth) / 2)}px`;
    canvas.style.top = `${Math.floor((height - cssHeight) / 2)}px`;
    // The canvas holds the device's own pixels, so a phone's picture is crisp.
    canvas.width = Math.max(1, Math.round(cssWidth * ratio));
    canvas.height = Math.max(1, Math.round(cssHeight * ratio));
    scale = canvas.width / gameWidth;
    tinted.clear();
    if (game) {
      game._numbers_redraw();
      wake();
    }
  }

  // ---- Drawing: the renderer's calls.
  const sprites = new Map();  // name -> Image (loaded or loading)
  const tinted = new Map();   // a sprite tinted and sized once, by its key
  let clips = 0;

  const css = (r, g, b, a) =>
    `rgba(${Math.round(r * 255)},${Math.round(g * 255)},${Math.round(b * 255)},${a})`;

  function sprite(name) {
    let image = sprites.get(name);
    if (!image) {
      image = new Image();
      image.decoding = 'async';
      image.onload = () => {
        if (game) {
          game._numbers_redraw();
          wake();
        }
      };
      image.src = `sprites/${encodeURIComponent(name)}.svg`;
      sprites.set(name, image);
    }
    return image.complete && image.naturalWidth > 0 ? image : null;
  }

  // A sprite multiplied by a colour, in device pixels, kept for the next frames.
  function tint(name, image, w, h, r, g, b) {
    const key = `${name}|${w}|${h}|${r}|${g}|${b}`;
    let done = tinted.get(key);
    if (!done) {
      if (tinted.size > 512) tinted.clear();
      done = document.createElement('canvas');
      done.width = Math.max(1, w);
      done.height = Math.max(1, h);
      const c = done.getContext('2d');
      c.drawImage(image, 0, 0, done.width, done.height);
      if (r !== 1 || g !== 1 || b !== 1) {
        c.globalCompositeOperation = 'multiply';
        c.fillStyle = css(r, g, b, 1);
        c.fillRect(0, 0, done.width, done.height);
        c.globalCompositeOperation = 'destination-in';
        c.drawImage(image, 0, 0, done.width, done.height);
      }
      tinted.set(key, done);
    }
    return done;
  }

  const page = {
    beginFrame(r, g, b, a) {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.fillStyle = css(r, g, b, 1);
      ctx.fillRect(0, 0, canvas.width, canvas.height);
      ctx.setTransform(scale, 0, 0, scale, 0, 0);
      clips = 0;
    },
    fillRoundedRect(x, y, w, h, radius, r, g, b, a) {
      if (!(w > 0 && h > 0)) return;
      ctx.fillStyle = css(r, g, b, a);
      const k = Math.max(0, Math.min(Number.isFinite(radius) ? radius : 0, w / 2, h / 2));
      if (k < 0.5) {
        ctx.fillRect(x, y, w, h);
        return;
      }
      ctx.beginPath();
      ctx.moveTo(x + k, y);
      ctx.arcTo(x + w, y, x + w, y + h, k);
      ctx.arcTo(x + w, y + h, x, y + h, k);
      ctx.arcTo(x, y + h, x, y, k);
      ctx.arcTo(x, y, x + w, y, k);
      ctx.closePath();
      ctx.fill();
    },
    drawImage(name, x, y, w, h, r, g, b, a) {
      const image = sprite(name);
      if (!image || !(w > 0 && h > 0)) return;
      // The picture keeps its aspect inside its box, centred.
      const fit = Math.min(w / image.naturalWidth, h / image.naturalHeight);
      const dw = image.naturalWidth * fit;
      const dh = image.naturalHeight * fit;
      const pixels = tint(name, image, Math.round(dw * scale), Math.round(dh * scale), r, g, b);
      ctx.globalAlpha = a;
      ctx.drawImage(pixels, x + (w - dw) / 2, y + (h - dh) / 2, dw, dh);
      ctx.globalAlpha = 1;
    },
    drawTextLine(text, x, y, w, h, size, r, g, b, a, align) {
      ctx.font = `${size}px ${FONT}`;
      ctx.fillStyle = css(r, g, b, a);
      ctx.textBaseline = 'middle';
      ctx.textAlign = align < 0 ? 'left' : align > 0 ? 'right' : 'center';
      const at = align < 0 ? x : align > 0 ? x + w : x + w / 2;
      ctx.fillText(text, at, y + h / 2);
    },
    pushClip(x, y, w, h) {
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();
      clips += 1;
    },
    popClip() {
      if (clips > 0) {
        ctx.restore();
        clips -= 1;
      }
    },
    endFrame() {
      while (clips > 0) {
        ctx.restore();
        clips -= 1;
      }
      stats.framesDrawn += 1;
      if (stats.firstFrameMs === null) {
        stats.firstFrameMs = performance.now();  // since the page began to load
        loading.classList.add('gone');
        setTimeout(() => loading.remove(), 400);
      }
    },
    measureText(text, size) {
      measuring.font = `${size}px ${FONT}`;
      return measuring.measureText(text).width;
    },
    persist,
    wake: () => wake(),
    play,
    voice,
  };

  // ---- Sound: WebAudio, started by the player's first touch as browsers ask.
  let audio = null;
  const buffers = new Map();
  const voices = new Map();  // id -> {source, gain, clip, loop, paused}

  function audioContext() {
    if (!audio && window.AudioContext) audio = new AudioContext();
    return audio;
  }
  function play(id, clip, samples, rate, volume, loop) {
    const context = audioContext();
    if (!context || context.state !== 'running' || samples.length === 0) return;
    let buffer = buffers.get(clip);
    if (!buffer) {
      buffer = context.createBuffer(1, samples.length, rate);
      buffer.copyToChannel(new Float32Array(samples), 0);
      buffers.set(clip, buffer);
    }
    const gain = context.createGain();
    gain.gain.value = volume;
    gain.connect(context.destination);
    const entry = { gain, buffer, loop, source: null, offset: 0, startedAt: 0 };
    startVoice(entry, 0);
    voices.set(id, entry);
  }
  function startVoice(entry, offset) {
    const source = audio.createBufferSource();
    source.buffer = entry.buffer;
    source.loop = entry.loop;
    source.connect(entry.gain);
    source.start(0, offset);
    entry.source = source;
    entry.startedAt = audio.currentTime - offset;
  }
  function voice(id, action, volume) {
    const entry = voices.get(id);
    if (!entry) return;
    if (action === 0 && entry.source) {         // pause
      entry.offset = (audio.currentTime - entry.startedAt) % entry.buffer.duration;
      entry.source.stop();
      entry.source = null;
    } else if (action === 1 && !entry.source) { // resume
      startVoice(entry, entry.offset);
    } else if (action === 2) {                  // stop
      if (entry.source) entry.source.stop();
      voices.delete(id);
    } else if (action === 3) {
      entry.gain.gain.value = volume;
    }
  }

  // ---- Storage: the data folder (the store, the reminders' schedule, the analytics) lives in
  // IndexedDB. Each save writes the changed files in one transaction; one that comes while
  // another runs waits for it, so they land in order.
  let saving = false;
  let saveAgain = false;
  const savedWaiters = [];
  function persist() {
    stats.pendingSaves += 1;
    if (saving) {
      saveAgain = true;
      return;
    }
    saving = true;
    const pending = stats.pendingSaves;
    runtime.FS.syncfs(false, (error) => {
      saving = false;
      if (error) console.error('numbers: saving the data folder failed', error);
      stats.pendingSaves -= pending;
      stats.savesDone += 1;
      if (saveAgain) {
        saveAgain = false;
        stats.pendingSaves -= 1;
        persist();
      } else {
        while (savedWaiters.length) savedWaiters.shift()();
      }
    });
  }
  // Resolves once every save asked for so far is in the browser's storage.
  function saved() {
    if (!saving && stats.pendingSaves === 0) return Promise.resolve();
    return new Promise((resolve) => savedWaiters.push(resolve));
  }

  // ---- The frame loop: an animation frame while anything moves, a timer for a wait, and
  // nothing at all while the board rests.
  let frameRequested = false;
  let timer = 0;
  function wake() {
    if (!game || frameRequested || document.hidden) return;
    frameRequested = true;
    requestAnimationFrame(frame);
  }
  function frame(now) {
    frameRequested = false;
    const t0 = performance.now();
    const next = game._numbers_frame(now);
    stats.frameMs.push(performance.now() - t0);
    if (stats.frameMs.length > 600) stats.frameMs.splice(0, stats.frameMs.length - 600);
    stats.framesRun += 1;
    clearTimeout(timer);
    if (next === 0) {
      wake();
    } else if (next > 0) {
      timer = setTimeout(wake, Math.min(next, 2 ** 31 - 1));
    }
  }

  // ---- Input: a finger is a finger, the mouse is one more; positions in the game's units,
  // which are the same on both axes.
  function at(event) {
    const box = canvas.getBoundingClientRect();
    const units = gameWidth / box.width;
    return [(event.clientX - box.left) * units, (event.clientY - box.top) * units];
  }
  const down = new Set();
  function pointer(eventKind) {
    return (event) => {
      if (!game) return;
      event.preventDefault();
      // Only the primary button touches (a finger, a pen's tip, the mouse's left button): a
      // right or middle click does nothing on the board. The left button pressed or let go
      // while another is held comes as a move, with the button that changed.
      let kind = eventKind;
      if (kind === 1 && event.pointerType === 'mouse' && event.button === 0) {
        kind = (event.buttons & 1) !== 0 ? 0 : 2;
      }
      if (kind === 0) {
        if (event.button !== 0) return;
        if (audioContext() && audio.state !== 'running') audio.resume();
        canvas.setPointerCapture?.(event.pointerId);
        down.add(event.pointerId);
      } else if (!down.has(event.pointerId)) {
        return;  // a mouse passing over with no button held, or with another button only
      }
      if (kind >= 2) down.delete(event.pointerId);
      const [x, y] = at(event);
      game._numbers_pointer(kind, event.pointerId, x, y);
      wake();
    };
  }
  canvas.addEventListener('pointerdown', pointer(0));
  canvas.addEventListener('pointermove', pointer(1));
  canvas.addEventListener('pointerup', pointer(2));
  canvas.addEventListener('pointercancel', pointer(3));
  canvas.addEventListener('wheel', (event) => {
    if (!game) return;
    event.preventDefault();
    const box = canvas.getBoundingClientRect();
    const lines = event.deltaMode === 1 ? 16 : event.deltaMode === 2 ? box.height : 1;
    game._numbers_scroll(event.deltaY * lines * (gameWidth / box.width));
    wake();
  }, { passive: false });
  // Keys go to the game by the browser's names; it answers in SDL's, as on the desktop. A held
  // arrow walks on, a held letter presses once; the page's own Tab, Space and arrows would
  // move its focus or scroll it, so those stay with the game.
  const arrows = new Set(['ArrowRight', 'ArrowLeft', 'ArrowUp', 'ArrowDown']);
  const gameKeys = new Set([...arrows, 'Tab', ' ', 'Enter', 'Escape', 'Backspace']);
  document.addEventListener('keydown', (event) => {
    if (!game || event.altKey || event.metaKey) return;
    if (gameKeys.has(event.key) && !event.ctrlKey) event.preventDefault();
    if (event.ctrlKey && event.code === 'KeyZ') event.preventDefault();  // the game's undo
    if (event.repeat && !arrows.has(event.key)) return;
    game.ccall('numbers_key', null, ['string', 'string', 'number', 'number'],
               [event.key, event.code, event.ctrlKey ? 1 : 0, event.shiftKey ? 1 : 0]);
    wake();
  });
  for (const type of ['touchstart', 'touchmove', 'gesturestart', 'dblclick', 'contextmenu']) {
    document.addEventListener(type, (event) => event.preventDefault(), { passive: false });
  }

  // ---- The page's life: hidden is paused (the game saves), shown resumes.
  document.addEventListener('visibilitychange', () => {
    if (!game) return;
    game._numbers_visibility(document.hidden ? 0 : 1);
    if (!document.hidden) wake();
  });
  window.addEventListener('pagehide', () => game && game._numbers_visibility(0));
  window.addEventListener('blur', () => game && game._numbers_focus(0));
  window.addEventListener('focus', () => {
    if (!game) return;
    game._numbers_focus(1);
    wake();
  });
  window.addEventListener('resize', layout);

  // ---- Start: the font and the sprites, the data folder from storage, then the game.
  function options() {
    const query = new URLSearchParams(location.search);
    const args = [];
    const lang = query.get('lang') ||
      ((navigator.language || '').toLowerCase().startsWith('ru') ? 'ruru' : 'enus');
    args.push('--lang', lang === 'ruru' ? 'ruru' : 'enus');
    if (/^\d+$/.test(query.get('seed') || '')) args.push('--seed', query.get('seed'));
    if (/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d$/.test(query.get('now') || '')) {
      args.push('--now', query.get('now'));
    }
    // A test (or a bug report) may start the page on a saved game, as --prefs does: stored
    // keys and values, set on window.numbersLaunch before the page loads.
    if (window.numbersLaunch && window.numbersLaunch.prefs) args.push('--prefs', '/tmp/prefs.json');
    return args;
  }

  async function loadFont() {
    try {
      const face = new FontFace('NumbersText', 'url(DejaVuSans.ttf)');
      document.fonts.add(await face.load());
    } catch (error) {
      console.warn('numbers: the font did not load; the browser\'s own is used', error);
    }
  }

  async function preloadSprites() {
    try {
      const names = await (await fetch('sprites/index.json')).json();
      names.forEach(sprite);
    } catch (error) {
      // Each sprite still loads when it is first drawn.
    }
  }

  function fail(message) {
    const box = document.getElementById('failure');
    box.textContent = message;
    box.style.display = 'flex';
    loading.remove();
  }

  async function start() {
    layout();
    preloadSprites();
    const font = loadFont();
    const module = await createNumbers({
      arguments: options(),
      page,
      noInitialRun: false,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      preRun: [(m) => {
        runtime = m;
        if (window.numbersLaunch && window.numbersLaunch.prefs) {
          m.FS.writeFile('/tmp/prefs.json', JSON.stringify(window.numbersLaunch.prefs));
        }
        m.FS.mkdir('/data');
        m.FS.mount(m.FS.filesystems.IDBFS, {}, '/data');
        m.addRunDependency('data');
        m.FS.syncfs(true, (error) => {
          if (error) console.error('numbers: the saved game could not be read', error);
          // A test's own settings (its web services on this machine, say), as a player's
          // settings file in the data folder would give them.
          if (window.numbersLaunch && window.numbersLaunch.settings) {
            m.FS.writeFile('/data/settings.json', JSON.stringify(window.numbersLaunch.settings));
          }
          m.removeRunDependency('data');
        });
      }],
    });
    await font;
    game = module;
    layout();  // the game's screen takes the window's shape before its first frame
  }

  window.numbers = {
    command(line) {
      if (!game) return JSON.stringify({ ok: false, error: 'the game has not started' });
      const reply = game.ccall('numbers_command', 'string', ['string'], [line]);
      wake();
      return reply;
    },
    stats,
    saved,
    started: () => game !== null,
  };

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
  const script = document.createElement('script');
  script.src = 'game.js';
  script.onload = () => start().catch((error) => fail(`The game could not start: ${error}`));
  script.onerror = () => fail('The game could not be loaded.');
  document.head.appendChild(script);
})();
