// Debian's headless Chromium driven through its DevTools protocol on a pipe
// (--remote-debugging-pipe): no driver library and no port to find.
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

export async function launchChromium({ executable = "/usr/bin/chromium", width = 1280, height = 720, extraArgs = [] } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "br-web-chromium-"));
  const args = [
    "--headless=new", "--remote-debugging-pipe", `--user-data-dir=${profile}`,
    "--no-first-run", "--no-default-browser-check", "--disable-extensions",
    "--disable-background-networking", "--disable-component-update", "--mute-audio",
    // WebGL 2 without a GPU: SwiftShader through ANGLE.
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
    // A headless page counts as visible: frames keep coming while the test waits.
    "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
    "--disable-backgrounding-occluded-windows",
    `--window-size=${width},${height}`,
  ];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");  // root has no sandbox
  args.push(...extraArgs);
  args.push("about:blank");
  const child = spawn(executable, args, { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
  let stderr = "";
  child.stderr.on("data", (d) => { stderr = (stderr + d).slice(-4000); });
  const browser = new Browser(child, child.stdio[3], child.stdio[4], profile);
  browser.stderr = () => stderr;
  return browser;
}

class Browser {
  constructor(child, input, output, profile) {
    this.child = child;
    this.input = input;
    this.profile = profile;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    let buffer = Buffer.alloc(0);
    output.on("data", (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      let end;
      while ((end = buffer.indexOf(0)) >= 0) {
        const message = JSON.parse(buffer.subarray(0, end).toString("utf8"));
        buffer = buffer.subarray(end + 1);
        this.receive(message);
      }
    });
    this.exited = new Promise((resolve) => child.on("exit", resolve));
  }

  receive(message) {
    if (message.id && this.waiting.has(message.id)) {
      const { resolve, reject, method } = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (message.error) reject(new Error(`${method}: ${message.error.message}`));
      else resolve(message.result);
      return;
    }
    for (const l of this.listeners) l(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject, method });
      this.input.write(JSON.stringify(message) + "\0");
    });
  }

  // A page of its own, its session attached.
  async newPage() {
    const { targetId } = await this.send("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
    const page = new Page(this, sessionId, targetId);
    await page.send("Page.enable");
    await page.send("Runtime.enable");
    return page;
  }

  async close() {
    try {
      await Promise.race([this.send("Browser.close"), new Promise((r) => setTimeout(r, 3000))]);
    } catch (e) { /* already gone */ }
    const gone = await Promise.race([this.exited.then(() => true), new Promise((r) => setTimeout(() => r(false), 3000))]);
    if (!gone) this.child.kill("SIGKILL");
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

class Page {
  constructor(browser, sessionId, targetId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.console = [];
    browser.listeners.push((m) => {
      if (m.sessionId !== sessionId) return;
      if (m.method === "Runtime.exceptionThrown") this.console.push("exception: " + m.params.exceptionDetails.text);
    });
  }

  // Runs `source` in the page before its own scripts, on every load from now on.
  async beforeScripts(source) { await this.send("Page.addScriptToEvaluateOnNewDocument", { source }); }

  async close() { await this.browser.send("Target.closeTarget", { targetId: this.targetId }); }

  send(method, params = {}) { return this.browser.send(method, params, this.sessionId); }

  async evaluate(expression) {
    const r = await this.send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error(`page: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
    return r.result.value;
  }

  async navigate(url) { await this.send("Page.navigate", { url }); }
  async reload() { await this.send("Page.reload", { ignoreCache: false }); }

  // Waits for `expression` to be true in the page; returns the seconds it took.
  async waitFor(expression, timeoutSeconds, what) {
    const start = Date.now();
    for (;;) {
      let ok = false;
      try { ok = await this.evaluate(expression); } catch (e) { /* page still loading */ }
      if (ok) return (Date.now() - start) / 1000;
      if (Date.now() - start > timeoutSeconds * 1000) throw new Error(`timed out after ${timeoutSeconds} s waiting for ${what}`);
      await new Promise((r) => setTimeout(r, 100));
    }
  }

  // A key pressed and let go at once, both events sent before the page draws again.
  async tapKey(key, code, keyCode) {
    const base = { key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode };
    await Promise.all([
      this.send("Input.dispatchKeyEvent", { type: "keyDown", ...base }),
      this.send("Input.dispatchKeyEvent", { type: "keyUp", ...base }),
    ]);
  }

  async screenshot() {
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    return Buffer.from(data, "base64");
  }
}
