// The browser build in Debian's headless Chromium: the page is served as `make web-serve`
// serves it, and the test checks that the menu's first frame appears (a picture that is
// not blank), that a key pressed and let go within one frame starts the menu (and a tap as
// quick on a touch screen), and that
// what the game saved is still there after a reload (IndexedDB) and the reload downloads
// none of the game's files again (the browser's cache); that a gamepad of the Gamepad
// API starts the menu; that a level pauses when the tab is hidden; that Level1 replayed
// by its route's input script (tools/gallery/routes/Level1.script, frame for frame with
// --fixed-step) is finished; with --native, that Level1's 120th frame looks like the
// native build's (a tolerance on block averages).
// A new game played as a person starts it, in a browser of its own (no save yet): from the
// logo through the title, the skin page and the hub's intro to portal 1 and into Level1
// (tests/web/NewGameToLevel1.script, with --fixed-step).
// Skipped (exit 77) when there is no browser build. Prints the start-up figures.
//   node tests/web/browser_test.mjs [--build build/web] [--native build/release/button-rush]
//                                   [--keep-pictures DIR]
import { spawn } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import readline from "node:readline";
import { fileURLToPath } from "node:url";
import { launchChromium } from "./cdp.mjs";
import { blockDifference, decodePng, pictureSpread } from "./png.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "..", "..");
const argv = process.argv.slice(2);
const option = (name, fallback) => {
  const i = argv.indexOf(name);
  return i >= 0 ? argv[i + 1] : fallback;
};
const build = path.resolve(option("--build", path.join(root, "build", "web")));
const keep = option("--keep-pictures", null);
const native = option("--native", null);
const SKIP = 77;
const newGameScript = path.join(here, "NewGameToLevel1.script");

// A folder with only some of the build (an interrupted or older one) counts as none.
const parts = ["button-rush.wasm", "button-rush.js", "button-rush.data", "index.html"];
if (!parts.every((p) => fs.existsSync(path.join(build, p)))) {
  console.log(`SKIP: no complete browser build in ${build} (make web builds it)`);
  process.exit(SKIP);
}
if (!fs.existsSync("/usr/bin/chromium")) {
  console.log("SKIP: /usr/bin/chromium is not installed (make web installs it)");
  process.exit(SKIP);
}

const failures = [];
function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures.push(what);
}

// What the server sent of the game's files (by their hashed names), as its log says.
const served = [];

function startServer() {
  const server = spawn("python3", [path.join(root, "scripts", "web", "serve.py"), "--dir", build, "--port", "0"],
                       { stdio: ["ignore", "pipe", "pipe"] });
  readline.createInterface({ input: server.stderr }).on("line", (line) => {
    const m = /"GET \/(button-rush\.[0-9a-f]{12}\.(?:js|wasm|data)) HTTP\/[\d.]+" (\d+)/.exec(line);
    if (m) served.push(`${m[1]} ${m[2]}`);
    else if (!/"(GET|HEAD) /.test(line)) console.error(line);
  });
  return new Promise((resolve, reject) => {
    const lines = readline.createInterface({ input: server.stdout });
    lines.on("line", (line) => {
      const m = /(http:\/\/127\.0\.0\.1:\d+\/)/.exec(line);
      if (m) resolve({ server, url: m[1] });
    });
    server.on("exit", (code) => reject(new Error(`the server stopped (${code})`)));
  });
}

// The native game's picture of Level1 at frame 120, 1280 x 720.
function nativeLevel1(file) {
  const data = fs.mkdtempSync(path.join(path.dirname(file), "native-data-"));
  return new Promise((resolve, reject) => {
    const game = spawn(native, ["--scene", "Level1", "--frames", "125", "--width", "1280", "--height", "720",
                                "--data-dir", data, "--screenshot-at", "120", file],
                       { stdio: "ignore", env: { ...process.env, SDL_VIDEODRIVER: "offscreen" } });
    game.on("exit", (code) => {
      fs.rmSync(data, { recursive: true, force: true });
      code === 0 && fs.existsSync(file) ? resolve(fs.readFileSync(file)) : reject(new Error(`the native game stopped (${code})`));
    });
  });
}

const level1Script = path.join(root, "tools", "gallery", "routes", "Level1.script");
const addressWith = (url, args) => url + "?" + args.map((a) => "arg=" + encodeURIComponent(a)).join("&");
const logHas = (text) => `(window.brLog || []).some(l => l.includes(${JSON.stringify(text)}))`;
const dataFolder = "/libsdl/Brambel/ButtonRush";

let server = null;  // stopped however the test ends

// The tab hidden (the page's visibility as the browser reports it, then its event): SDL
// tells the game the window is hidden and the level opens its pause panel.
async function hiddenTabPauses(page) {
  await page.evaluate(`window.brLog.length = 0`);
  await page.evaluate(`(function () {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "hidden" });
    document.dispatchEvent(new Event("visibilitychange"));
  })()`);
  let paused = true;
  try { await page.waitFor(logHas("The level is paused"), 60, "the pause"); } catch (e) { paused = false; }
  check(paused, "a hidden tab pauses the level");
  await page.evaluate(`(function () {
    delete document.hidden;
    delete document.visibilityState;
    document.dispatchEvent(new Event("visibilitychange"));
  })()`);
}

// A pad of the Gamepad API, there before the game starts (navigator.getGamepads answers
// with it): its A button, held for a second, starts the menu.
async function gamepadStartsTheMenu(browser, url) {
  const page = await browser.newPage();
  try {
    await page.beforeScripts(`(function () {
      var buttons = [];
      for (var i = 0; i < 17; ++i) buttons.push({ pressed: false, touched: false, value: 0 });
      var pad = { id: "Test Pad (STANDARD GAMEPAD)", index: 0, connected: true, mapping: "standard",
                  timestamp: 1, axes: [0, 0, 0, 0], buttons: buttons };
      window.brPad = function (button, down) {
        pad.buttons[button] = { pressed: down, touched: down, value: down ? 1 : 0 };
        pad.timestamp += 1;
      };
      navigator.getGamepads = function () { return [pad, null, null, null]; };
    })()`);
    await page.navigate(url);
    await page.waitFor(logHas("First frame of 'Menu'"), 240, "the menu (with a gamepad)");
    await new Promise((r) => setTimeout(r, 1000));
    check(!(await page.evaluate(logHas("Press Start"))), "the menu waits while the pad is untouched");
    await page.evaluate("window.brPad(0, true)");
    await new Promise((r) => setTimeout(r, 1000));
    await page.evaluate("window.brPad(0, false)");
    let started = true;
    try { await page.waitFor(logHas("Press Start"), 30, "the menu to start on the pad"); } catch (e) { started = false; }
    check(started, "a gamepad's A button starts the menu");
  } finally {
    await page.close();
  }
}

// Level1 replayed by the input script recorded from its route, each frame 1/60 s
// however long the browser takes to draw it (a small canvas keeps SwiftShader quick).
async function level1ByItsRoute(browser, url) {
  const page = await browser.newPage();
  try {
    await page.send("Emulation.setDeviceMetricsOverride", { width: 320, height: 180, deviceScaleFactor: 1, mobile: false });
    await page.beforeScripts(`window.brFiles = { "/tmp/Level1.script": ${JSON.stringify(fs.readFileSync(level1Script, "utf8"))} };`);
    const started = Date.now();
    await page.navigate(addressWith(url, ["--scene", "Level1", "--seed", "12", "--ads", "nofill", "--ads-latency", "0",
                                         "--fixed-step", "--input-script", "/tmp/Level1.script"]));
    let finished = true;
    try {
      await page.waitFor(logHas("Level 1 finished"), 400, "Level1 to be finished by its route");
    } catch (e) {
      finished = false;
      console.log(await page.evaluate(`window.brLog.slice(-15).join("\n")`));
    }
    const line = await page.evaluate(`window.brLog.find(l => l.includes("Level 1 finished")) || ""`);
    const wall = (Date.now() - started) / 1000;
    const played = Number((/finished in ([\d.]+) s/.exec(line) || [0, 0])[1]);
    check(finished, `Level1 is finished by its route in the browser (${line.trim() || "not finished"}; ${wall.toFixed(0)} s here)`);
    if (played > 0) console.log(`Level1 at 320 x 180: about ${(1000 * wall / (played * 60)).toFixed(0)} ms a frame`);
  } finally {
    await page.close();
  }
}

// A new game from the logo to Level1 by the keyboard, as a player goes: no --scene.
async function newGameToLevel1(url) {
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.send("Emulation.setDeviceMetricsOverride", { width: 320, height: 180, deviceScaleFactor: 1, mobile: false });
    await page.beforeScripts(`window.brFiles = { "/tmp/NewGame.script": ${JSON.stringify(fs.readFileSync(newGameScript, "utf8"))} };`);
    await page.navigate(addressWith(url, ["--ads", "nofill", "--ads-latency", "0", "--fixed-step", "--input-script", "/tmp/NewGame.script"]));
    const reached = [];
    for (const scene of ["Boot", "Menu", "Hub", "Level1"]) {
      try {
        await page.waitFor(logHas(`First frame of '${scene}'`), 300, scene);
        reached.push(scene);
      } catch (e) {
        console.log(await page.evaluate(`window.brLog.slice(-15).join("\n")`));
        break;
      }
    }
    check(reached.length === 4, `a new game goes from the logo by the menu and the hub into Level1 (${reached.join(" > ")})`);
    await page.close();
  } finally {
    await browser.close();
  }
}

async function main() {
  const started = await startServer();
  server = started.server;
  const url = started.url;
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    const asked = Date.now();
    await page.navigate(url);

    // The menu's first frame.
    await page.waitFor(logHas("First frame of 'Boot'"), 120, "the first frame");
    const firstFrame = (Date.now() - asked) / 1000;
    await page.waitFor(logHas("First frame of 'Menu'"), 240, "the menu");
    const menu = (Date.now() - asked) / 1000;
    const gameFigures = await page.evaluate(`window.brLog.filter(l => l.includes("First frame of")).join("\\n")`);
    console.log(`first frame ${firstFrame.toFixed(1)} s, menu ${menu.toFixed(1)} s after the page was asked for`);
    console.log(gameFigures);
    await new Promise((r) => setTimeout(r, 3000));  // the menu's camera settles
    const picture = await page.screenshot();
    if (keep) fs.writeFileSync(path.join(keep, "web-menu.png"), picture);
    const spread = pictureSpread(decodePng(picture));
    check(spread.deviation > 10 && spread.colours > 40,
          `the menu is on the canvas (brightness spread ${spread.deviation.toFixed(1)}, ${spread.colours} colours)`);
    const problem = await page.evaluate(`getComputedStyle(document.getElementById("problem")).display`);
    check(problem === "none", "the page shows no problem message");

    // A key pressed and let go before the next frame still counts.
    await page.tapKey(" ", "Space", 32);
    let pressed = true;
    try { await page.waitFor(logHas("Press Start"), 30, "the menu to start"); } catch (e) { pressed = false; }
    check(pressed, "a quick key press starts the menu");

    // What the game wrote reaches IndexedDB and comes back after a reload.
    await page.waitFor(`Module.brSync && Module.brSync.done > 0 && !Module.brSync.running`, 30, "the copy to IndexedDB");
    const before = await page.evaluate(`Array.from(Module.FS.readFile("${dataFolder}/settings.dat")).join(",")`);
    check(await page.evaluate(logHas("settings.dat not found")), "the first visit starts with no settings");
    const firstVisit = served.splice(0);
    check(firstVisit.length === 3 && firstVisit.every((r) => r.endsWith(" 200")),
          `the first visit downloads the game's three files by their hashed names (${firstVisit.join(", ")})`);
    await page.evaluate("window.brBeforeReload = true");
    await page.reload();
    await page.waitFor(`!window.brBeforeReload && ${logHas("First frame of 'Boot'")}`, 120, "the first frame after the reload");
    const after = await page.evaluate(
      `(function () { try { return Array.from(Module.FS.readFile("${dataFolder}/settings.dat")).join(","); } catch (e) { return ""; } })()`);
    if (after !== before) console.log(`before: ${before}\nafter:  ${after}`);
    check(after === before && after.length > 0, "the settings file is the same after a reload");
    check(!(await page.evaluate(logHas("settings.dat not found"))), "the reloaded game finds its settings");
    // The wasm and the script from the browser's cache, the data from IndexedDB, none asked again.
    const again = served.splice(0);
    check(again.length === 0, `the reload downloads none of the game's files${again.length ? " (" + again.join(", ") + ")" : ""}`);
    check(!(await page.evaluate(logHas("plays as silence"))), "every sound of the web data is read (OGG Vorbis)");

    // A tap on a touch screen, finger down and up before the next frame, starts the menu too.
    await page.waitFor(logHas("First frame of 'Menu'"), 240, "the menu after the reload");
    await page.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
    const finger = [{ x: 640, y: 360, id: 1 }];
    await Promise.all([
      page.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: finger }),
      page.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] }),
    ]);
    let tapped = true;
    try { await page.waitFor(logHas("Press Start"), 30, "the menu to start on a tap"); } catch (e) { tapped = false; }
    check(tapped, "a quick tap starts the menu");
    await page.send("Emulation.setTouchEmulationEnabled", { enabled: false });

    // Level1 as the native build draws it (the game's own picture of its 120th frame).
    if (native && fs.existsSync(native)) {
      const work = fs.mkdtempSync(path.join(build, "..", "web-test-"));
      try {
        const reference = decodePng(await nativeLevel1(path.join(work, "native-level1.png")));
        await page.send("Emulation.setDeviceMetricsOverride", { width: 1280, height: 720, deviceScaleFactor: 1, mobile: false });
        const args = ["--scene", "Level1", "--screenshot-at", "120", "/tmp/level1.png"];
        await page.navigate(url + "?" + args.map((a) => "arg=" + encodeURIComponent(a)).join("&"));
        await page.waitFor(`(function () { try { return Module.FS.stat("/tmp/level1.png").size > 0; } catch (e) { return false; } })()`,
                           300, "the picture of Level1");
        await new Promise((r) => setTimeout(r, 500));  // written and closed
        const png = Buffer.from(await page.evaluate(`(function () {
          var b = Module.FS.readFile("/tmp/level1.png"), s = "";
          for (var i = 0; i < b.length; i += 8192) s += String.fromCharCode.apply(null, b.subarray(i, i + 8192));
          return btoa(s);
        })()`), "base64");
        if (keep) fs.writeFileSync(path.join(keep, "web-level1.png"), png);
        const difference = blockDifference(decodePng(png), reference);
        // The same picture differs by about 7 (the web's colours are a little brighter);
        // another level's differs by over 30.
        check(difference.mean < 14, `Level1 looks like the native one (mean block difference ${difference.mean.toFixed(1)}, worst ${difference.worst.toFixed(1)})`);
        await hiddenTabPauses(page);
      } finally {
        fs.rmSync(work, { recursive: true, force: true });
      }
    } else {
      if (native) console.log(`(no native build at ${native}: Level1 is not compared)`);
      await page.navigate(addressWith(url, ["--scene", "Level1"]));
      await page.waitFor(logHas("First frame of 'Level1'"), 120, "Level1");
      await hiddenTabPauses(page);
    }
    if (page.console.length) console.log("page exceptions:\n" + page.console.join("\n"));
    await page.close();

    await gamepadStartsTheMenu(browser, url);
    await level1ByItsRoute(browser, url);
  } finally {
    await browser.close();
  }
  await newGameToLevel1(url);
  // A browser without WebGL gets the page's message, not a broken game.
  const bare = await launchChromium({ extraArgs: ["--disable-webgl", "--disable-3d-apis"] });
  try {
    const page = await bare.newPage();
    await page.navigate(url);
    let shown = true;
    try {
      await page.waitFor(`getComputedStyle(document.getElementById("problem")).display === "flex"`, 30, "the WebGL 2 message");
    } catch (e) { shown = false; }
    check(shown && (await page.evaluate(`document.getElementById("problem-text").textContent.includes("WebGL 2")`)),
          "without WebGL 2 the page says so");
  } finally {
    await bare.close();
    server.kill();
  }
  if (failures.length) {
    console.log(`${failures.length} check(s) failed`);
    process.exit(1);
  }
  console.log("browser test passed");
}

main().catch((e) => {
  if (server) server.kill();
  console.log(`FAIL ${e.message}`);
  process.exit(1);
});
