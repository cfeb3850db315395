// The browser build in Debian's headless Chromium: the page is served as `make web-serve`
// serves it, and the test checks that the menu's first frame appears (a picture that is
// not blank), that a key pressed and let go within one frame starts the menu (and a tap as
// quick on a touch screen), and that
// what the game saved is still there after a reload (IndexedDB); with --native, that
// Level1's 120th frame looks like the native build's (a tolerance on block averages).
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

function startServer() {
  const server = spawn("python3", [path.join(root, "scripts", "web", "serve.py"), "--dir", build, "--port", "0", "--quiet"],
                       { stdio: ["ignore", "pipe", "inherit"] });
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

const logHas = (text) => `(window.brLog || []).some(l => l.includes(${JSON.stringify(text)}))`;
const dataFolder = "/libsdl/Brambel/ButtonRush";

let server = null;  // stopped however the test ends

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
    await page.evaluate("window.brBeforeReload = true");
    await page.reload();
    await page.waitFor(`!window.brBeforeReload && ${logHas("First frame of 'Boot'")}`, 120, "the first frame after the reload");
    const after = await page.evaluate(
      `(function () { try { return Array.from(Module.FS.readFile("${dataFolder}/settings.dat")).join(","); } catch (e) { return ""; } })()`);
    if (after !== before) console.log(`before: ${before}\nafter:  ${after}`);
    check(after === before && after.length > 0, "the settings file is the same after a reload");
    check(!(await page.evaluate(logHas("settings.dat not found"))), "the reloaded game finds its settings");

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
      } finally {
        fs.rmSync(work, { recursive: true, force: true });
      }
    } else if (native) {
      console.log(`(no native build at ${native}: Level1 is not compared)`);
    }
    if (page.console.length) console.log("page exceptions:\n" + page.console.join("\n"));
  } finally {
    await browser.close();
  }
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
