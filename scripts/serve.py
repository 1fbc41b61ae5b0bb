#!/usr/bin/env python3
"""Serves a folder (the browser build) on 127.0.0.1 only, with no caching, for a browser on this
machine: scripts/serve.py --port 8080 --dir build-web"""
import argparse
import functools
import http.server

parser = argparse.ArgumentParser()
parser.add_argument('--port', type=int, default=8080)
parser.add_argument('--dir', default='.')
args = parser.parse_args()


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript', '.data': 'application/octet-stream'}

    def end_headers(self):
        self.send_header('Cache-Control', 'no-store')
        super().end_headers()

    def log_message(self, *_):
        pass


http.server.ThreadingHTTPServer(('127.0.0.1', args.port),
                                functools.partial(Handler, directory=args.dir)).serve_forever()
