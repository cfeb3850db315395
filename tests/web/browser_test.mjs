// The browser build in Debian's headless Chromium: the page is served as `make web-serve`
// serves it, and the test checks that the menu's first frame appears (a picture that is
// not blank), that a key pressed and let go within one frame starts the menu, and that
// what the game saved is still there after a reload (IndexedDB).
// Skipped (exit 77) when there is no browser build. Prints the start-up figures.
//   node tests/web/browser_test.mjs [--build build/web] [--keep-pictures DIR]
import { spawn } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import readline from "node:readline";
import { fileURLToPath } from "node:url";
import { launchChromium } from "./cdp.mjs";
import { decodePng, pictureSpread } from "./png.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "..", "..");
const argv = process.argv.slice(2);
const option = (name, fallback) => {
  const i = argv.indexOf(name);
  return i >= 0 ? argv[i + 1] : fallback;
};
const build = path.resolve(option("--build", path.join(root, "build", "web")));
const keep = option("--keep-pictures", null);
const SKIP = 77;

if (!fs.existsSync(path.join(build, "button-rush.wasm"))) {
  console.log(`SKIP: no browser build in ${build} (make web builds it)`);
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

const logHas = (text) => `(window.brLog || []).some(l => l.includes(${JSON.stringify(text)}))`;
const dataFolder = "/libsdl/Brambel/ButtonRush";

async function main() {
  const { server, url } = await startServer();
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    const started = Date.now();
    await page.navigate(url);

    // The menu's first frame.
    await page.waitFor(logHas("First frame of 'Boot'"), 120, "the first frame");
    const firstFrame = (Date.now() - started) / 1000;
    await page.waitFor(logHas("First frame of 'Menu'"), 240, "the menu");
    const menu = (Date.now() - started) / 1000;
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
    if (page.console.length) console.log("page exceptions:\n" + page.console.join("\n"));
  } finally {
    await browser.close();
    server.kill();
  }
  if (failures.length) {
    console.log(`${failures.length} check(s) failed`);
    process.exit(1);
  }
  console.log("browser test passed");
}

main().catch((e) => {
  console.log(`FAIL ${e.message}`);
  process.exit(1);
});
