#!/usr/bin/env python3
"""Serves the browser release (build-web/release, scripts/web-release) as a good static host would:
the precompressed copy a browser accepts (brotli, else gzip, else the file itself; Vary:
Accept-Encoding), files named by their content's hash cached for a year, everything else
revalidated on each visit (Last-Modified, 304), and the MIME types the page needs.

    scripts/serve.py --dir build-web/release [--port 8080] [--host 127.0.0.1]

It listens on 127.0.0.1 unless told otherwise; --host 0.0.0.0 (or one of this machine's
addresses) lets a phone on the same network in, and the addresses it can open are printed.
"""
import argparse
import email.utils
import functools
import http.server
import os
import re
import socket
import sys
import urllib.parse

TYPES = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm', '.data': 'application/octet-stream',
    '.webmanifest': 'application/manifest+json', '.json': 'application/json',
    '.png': 'image/png', '.ico': 'image/x-icon', '.txt': 'text/plain; charset=utf-8',
}
HASHED = re.compile(r'\.[0-9a-f]{12}\.[a-z]+$')
FOREVER = 'public, max-age=31536000, immutable'


class Handler(http.server.BaseHTTPRequestHandler):
    server_version = 'castledrop-serve'

    def __init__(self, *args, root, **kwargs):
        self.root = root
        super().__init__(*args, **kwargs)

    def do_HEAD(self):
        self.answer(body=False)

    def do_GET(self):
        self.answer(body=True)

    def file_for(self, url_path):
        """The file a URL path names inside the folder (a folder's index.html), or None."""
        rel = urllib.parse.unquote(url_path.split('?', 1)[0].split('#', 1)[0]).lstrip('/')
        path = os.path.realpath(os.path.join(self.root, rel))
        if path != self.root and not path.startswith(self.root + os.sep):
            return None
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        return path if os.path.isfile(path) else None

    def answer(self, body):
        path = self.file_for(self.path)
        if path is None:
            self.send_error(404)
            return
        accepted = {part.split(';')[0].strip() for part in self.headers.get('Accept-Encoding', '').split(',')}
        sent, encoding = path, None
        for enc, suffix in (('br', '.br'), ('gzip', '.gz')):
            if enc in accepted and os.path.isfile(path + suffix):
                sent, encoding = path + suffix, enc
                break
        stat = os.stat(sent)
        modified = email.utils.formatdate(int(os.stat(path).st_mtime), usegmt=True)
        since = self.headers.get('If-Modified-Since')
        fresh = since is not None and since == modified
        self.send_response(304 if fresh else 200)
        self.send_header('Content-Type', TYPES.get(os.path.splitext(path)[1], 'application/octet-stream'))
        self.send_header('Cache-Control', FOREVER if HASHED.search(path) else 'no-cache')
        self.send_header('Last-Modified', modified)
        self.send_header('Vary', 'Accept-Encoding')
        if encoding:
            self.send_header('Content-Encoding', encoding)
        if fresh:
            self.end_headers()
            return
        self.send_header('Content-Length', str(stat.st_size))
        self.end_headers()
        if body:
            with open(sent, 'rb') as f:
                try:
                    while chunk := f.read(1 << 16):
                        self.wfile.write(chunk)
                except (BrokenPipeError, ConnectionResetError):
                    pass

    def log_message(self, *_):
        pass


def addresses(host):
    """The addresses a browser elsewhere may open for a server listening on `host`."""
    if host not in ('0.0.0.0', '::', ''):
        return [host]
    found = set()
    try:  # the address of the way out (no packet is sent)
        s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        s.connect(('10.255.255.255', 1))
        found.add(s.getsockname()[0])
        s.close()
    except OSError:
        pass
    try:
        found.update(a[4][0] for a in socket.getaddrinfo(socket.gethostname(), None, socket.AF_INET))
    except OSError:
        pass
    return sorted(a for a in found if not a.startswith('127.')) or ['127.0.0.1']


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--dir', required=True, help='the folder to serve')
    parser.add_argument('--port', type=int, default=8080)
    parser.add_argument('--host', default='127.0.0.1', help='the address to listen on (127.0.0.1: this machine only)')
    args = parser.parse_args()
    root = os.path.realpath(args.dir)
    if not os.path.isfile(os.path.join(root, 'index.html')):
        sys.exit(f'serve.py: {root} has no index.html (scripts/web-build makes the release)')
    server = http.server.ThreadingHTTPServer((args.host, args.port), functools.partial(Handler, root=root))
    port = server.server_address[1]
    for a in addresses(args.host):
        print(f'serving {root} on http://{a}:{port}/ (Ctrl-C stops)', flush=True)
    if args.host != '127.0.0.1':
        print('a phone on the same network opens that address; its service worker (offline starts) needs a '
              "secure context there: see README.md, \"In a phone's browser\"", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
