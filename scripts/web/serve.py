#!/usr/bin/env python3
"""Serves the browser build (build/web) on 127.0.0.1 for `make web-serve` and the browser
test: the right type for .wasm, the cross-origin isolation headers, the large files
gzipped for browsers that take it. The game's files named by their hash
(button-rush.3f9c01ab77de.wasm) are kept by browsers for good, since a new build has new
names; everything else (the page that names them) is revalidated, so a rebuilt game is
seen at once and an unchanged one starts from the browser's cache without a download.
Prints the address to open, then serves until stopped."""
import argparse
import email.utils
import functools
import gzip
import http.server
import os
import re
import sys
import threading

COMPRESSED = (".wasm", ".js", ".data", ".html")
HASHED = re.compile(r"\.[0-9a-f]{12}\.(wasm|js|data)$")
_gzipped = {}  # path -> (mtime, bytes)
_gzipped_lock = threading.Lock()


def gzipped(path):
    mtime = os.stat(path).st_mtime
    with _gzipped_lock:
        cached = _gzipped.get(path)
        if cached and cached[0] == mtime:
            return cached[1]
    with open(path, "rb") as f:
        body = gzip.compress(f.read(), compresslevel=6)
    with _gzipped_lock:
        _gzipped[path] = (mtime, body)
    return body


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".webmanifest": "application/manifest+json",
    }

    def do_GET(self):
        path = self.translate_path(self.path)
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if not (accepts and path.endswith(COMPRESSED) and os.path.isfile(path)):
            return super().do_GET()
        if path.endswith("index.html") or self.path.split("?")[0] == "/":
            return super().do_GET()
        stamp = email.utils.formatdate(os.stat(path).st_mtime, usegmt=True)
        if self.headers.get("If-Modified-Since") == stamp:
            self.send_response(304)
            self.end_headers()
            return
        body = gzipped(path)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", stamp)
        self.end_headers()
        self.wfile.write(body)

    def end_headers(self):
        # Cross-origin isolation: what a build with threads would need on every host.
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        hashed = HASHED.search(self.path.split("?")[0])
        self.send_header("Cache-Control", "public, max-age=31536000, immutable" if hashed else "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--dir", default=os.path.join(here, "..", "..", "build", "web"))
    parser.add_argument("--port", type=int, default=8931, help="0 picks a free one")
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    args = parser.parse_args()
    folder = os.path.abspath(args.dir)
    if not os.path.isfile(os.path.join(folder, "button-rush.wasm")):
        sys.exit(f"web-serve: no browser build in {folder}; run make web first")
    handler = functools.partial(Handler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    server.verbose = not args.quiet
    print(f"Button Rush in a browser: http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
