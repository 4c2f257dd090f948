// The page around the game: checks what the browser can do, reads the
// address (?lang=ja|en, ?script=PATH, &keep-data=1), mounts the profile's
// lasting storage, takes the one-game lock, and starts glintvale.js with the
// options in the desktop's words. It also carries out the host's commands
// (new tabs, downloads, notifications).
'use strict';
(function () {
  const params = new URLSearchParams(location.search);
  const script = params.get('script');
  const faults = document.getElementById('faults');

  // A message on the page, and the end of a play script's run.
  function fault(text, failure) {
    console.error(text);
    const line = document.createElement('p');
    line.textContent = text;
    line.addEventListener('click', () => line.remove());
    faults.appendChild(line);
    if (failure && script !== null) document.title = 'FAIL ' + failure;
  }

  function hasWebGL() {
    const canvas = document.createElement('canvas');
    return !!(canvas.getContext('webgl2') || canvas.getContext('webgl'));
  }

  // The options for main(), or null when the address cannot be played.
  function gameArguments() {
    const args = [];
    const lang = params.get('lang');
    if (lang !== null && lang !== 'ja' && lang !== 'en') {
      fault('The address asks for the language "' + lang + '": lang takes ja or en.',
            '?lang=' + lang + ': lang takes ja or en');
      return null;
    }
    const browserLanguage = (navigator.language || '').toLowerCase();
    args.push('--lang', lang || (browserLanguage.startsWith('ja') ? 'ja' : 'en'));
    if (script !== null) {
      if (!scriptPathIsServed(script)) {
        fault('The play script "' + script + '" is not a path under this page\'s folder.',
              script + ': not a path under the served folder');
        return null;
      }
      args.push('--headless', '--script', script);
      if (params.get('keep-data') !== '1') args.push('--fresh-data');
    }
    return args;
  }

  // A relative path that stays below the page's folder: no scheme, no host,
  // no "..".
  function scriptPathIsServed(path) {
    if (path === '' || path.startsWith('/') || path.includes('\\') || path.includes(':'))
      return false;
    return !path.split('/').some((part) => part === '..' || part === '.' || part === '');
  }

  function fetchScript(path) {
    return fetch(path, { cache: 'no-store' }).then((response) => {
      if (!response.ok) throw new Error(path + ': not found on the server (HTTP ' + response.status + ')');
      return response.text();
    }, () => { throw new Error(path + ': could not be fetched'); });
  }

  // One game per browser profile: the first tab holds a Web Lock for as long
  // as it lives; a tab that cannot have it plays on a copy. It is waited for
  // a moment, since a reloading tab lets go of it only as it unloads.
  function takeLock() {
    if (!navigator.locks || typeof AbortSignal.timeout !== 'function') {
      console.warn('no Web Locks in this browser: a second tab is not told apart');
      return Promise.resolve(true);
    }
    return new Promise((resolve) => {
      navigator.locks.request('glintvale-game', { signal: AbortSignal.timeout(2000) }, () => {
        resolve(true);
        return new Promise(() => {});
      }).catch(() => resolve(false));
    });
  }

  function loadStorage(FS) {
    FS.mkdir('/data');
    FS.mount(FS.filesystems.IDBFS, {}, '/data');
    return new Promise((resolve) => {
      try {
        FS.syncfs(true, (error) => resolve(!error));
      } catch (error) {
        resolve(false);
      }
    });
  }

  function writeFile(FS, path, text) {
    const folder = path.split('/').slice(0, -1).join('/');
    if (folder) FS.mkdirTree('/' + folder);
    FS.writeFile('/' + path, text);
  }

  // Copies /data to IndexedDB; copies asked for while one runs make one more.
  const ENOENT = 44;  // emscripten's number for it
  let copying = false, copyAgain = false, vanishedRetries = 0;
  const titlesAfterCopy = [];
  function persist(title) {
    if (title !== null) titlesAfterCopy.push(title);
    if (Module.gvStorage !== 'ok') {
      titlesAfterCopy.splice(0).forEach((t) => { document.title = t; });
      return;
    }
    if (copying) { copyAgain = true; return; }
    copying = true;
    Module.FS.syncfs(false, (error) => {
      copying = false;
      // A side file of the store went away while the copy ran: copy again.
      if (error && error.errno === ENOENT && vanishedRetries < 3) {
        vanishedRetries++;
        persist(null);
        return;
      }
      vanishedRetries = 0;
      if (error) console.error('the save could not be copied to IndexedDB:', error);
      const quotaFull = !!error && (error.name === 'QuotaExceededError' || /quota/i.test(String(error)));
      Module._gv_web_store_copied(error ? 0 : 1, quotaFull ? 1 : 0);
      if (copyAgain) { copyAgain = false; persist(null); return; }
      titlesAfterCopy.splice(0).forEach((t) => { document.title = t; });
    });
  }

  // A page the host wrote (achievements, leaderboards) opens in a new tab,
  // its pictures and font taken from the files in memory.
  function openHostPage(path) {
    const FS = Module.FS;
    let html = FS.readFile(path, { encoding: 'utf8' });
    html = html.replace(/file:\/\/(\/[^"')\s]+)/g, (whole, file) => {
      try {
        const bytes = FS.readFile(decodeURIComponent(file));
        return URL.createObjectURL(new Blob([bytes], { type: mimeOf(file) }));
      } catch (error) {
        return whole;
      }
    });
    return openTab(URL.createObjectURL(new Blob([html], { type: 'text/html' })));
  }

  function mimeOf(path) {
    if (/\.png$/i.test(path)) return 'image/png';
    if (/\.jpe?g$/i.test(path)) return 'image/jpeg';
    if (/\.ttf$/i.test(path)) return 'font/ttf';
    return 'application/octet-stream';
  }

  // A new tab that cannot reach back into the game's page; 0 when the
  // browser blocked it.
  function openTab(address) {
    const tab = window.open('', '_blank');
    if (!tab) return 0;
    tab.opener = null;
    tab.location.href = address;
    return 1;
  }

  const shownNotifications = new Map();  // by body
  const host = {
    open(address) {
      if (address.startsWith('file://')) return openHostPage(decodeURIComponent(address.slice(7)));
      return openTab(address);
    },
    notify(summary, body) {
      if (!('Notification' in window)) return 0;
      if (Notification.permission === 'default') {
        Notification.requestPermission().catch(() => {});
        return 0;
      }
      if (Notification.permission !== 'granted') return 0;
      host.withdraw(body);
      shownNotifications.set(body, new Notification(summary, { body, tag: body, icon: 'icon.png' }));
      return 1;
    },
    withdraw(body) {
      const shown = shownNotifications.get(body);
      if (shown) shown.close();
      shownNotifications.delete(body);
    },
    download(path, name) {
      try {
        const bytes = Module.FS.readFile(path);
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([bytes], { type: mimeOf(path) }));
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
        return 1;
      } catch (error) {
        return 0;
      }
    },
  };

  if (typeof WebAssembly !== 'object') {
    fault('This browser cannot run WebAssembly, which Glintvale needs. Please open it in a ' +
          'current browser.', 'this browser has no WebAssembly');
    return;
  }
  if (script === null && !hasWebGL()) {
    fault('This browser cannot draw with WebGL (it may be turned off), so Glintvale cannot be ' +
          'shown. Please turn on hardware acceleration or try another browser.');
    return;
  }
  const args = gameArguments();
  if (args === null) return;

  const Module = window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: args,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    gvStorage: 'ok',  // or 'inUse' (another tab holds the lock), 'blocked' (no IndexedDB)
    gvFault: (text) => fault(text, text),
    gvPersist: persist,
    gvHost: host,
    // For tools that drive the page: "SCREEN_CLASS MESSAGE_BOXES", "" before the first screen.
    gvScreen: () => (Module.calledRun ? Module.UTF8ToString(Module._gv_web_shown_screen()) : ''),
    preRun: [() => {
      const FS = Module.FS;
      Module.addRunDependency('glintvale-setup');
      const steps = [takeLock(), loadStorage(FS)];
      if (script !== null) steps.push(fetchScript(script));
      Promise.all(steps).then(([alone, stored, text]) => {
        if (!stored) {
          Module.gvStorage = 'blocked';
          fault('This browser does not let Glintvale keep its save here (private browsing, or ' +
                'storage turned off). The game plays on, but nothing is saved.');
        } else if (!alone) {
          Module.gvStorage = 'inUse';
          fault('Glintvale is already open in another tab of this browser. This tab plays on a ' +
                'copy, and nothing done here is saved.');
        }
        if (text !== undefined) writeFile(FS, script, text);
        Module.removeRunDependency('glintvale-setup');
      }, (error) => fault(error.message, error.message));
    }],
    onAbort: (what) => fault('The game stopped: ' + what, 'the game stopped: ' + what),
  };
  if ('serviceWorker' in navigator && script === null)
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('no offline play:', error));

  const game = document.createElement('script');
  game.src = 'glintvale.js';
  game.onerror = () => fault('The game\'s files could not be loaded. Check the connection and reload.',
                             'glintvale.js could not be loaded');
  document.body.appendChild(game);
})();
