# SPDX-License-Identifier: MIT
"""The built site served over HTTP on 127.0.0.1, on a port the system picks,
for the page's tests, audits and benchmark."""
import functools
import http.server
import threading
import time


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".js": "text/javascript",
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".svg": "image/svg+xml",
    }

    def __init__(self, *args, delays=None, **kwargs):
        self.delays = delays or {}
        super().__init__(*args, **kwargs)

    def do_GET(self):
        # A file that is slow to come, as over a slow network.
        time.sleep(self.delays.get(self.path.split("?")[0].lstrip("/"), 0))
        super().do_GET()

    def log_message(self, *args):
        pass


class SiteServer:
    """Serves `site_dir` from a thread of its own until stopped; the files
    `delays` names ({"zorvexcalc.js": 3}) are sent that many seconds late."""

    def __init__(self, site_dir, delays=None):
        handler = functools.partial(Handler, directory=str(site_dir), delays=delays)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        # Stopping does not wait for a late file still being held back.
        self.server.daemon_threads = True
        self.server.block_on_close = False
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()
        self.thread.join()

    def __enter__(self):
        return self

    def __exit__(self, *args):
        self.stop()
