#!/usr/bin/env python3
"""The content as the browser build packs it: every JSON file without its comments and spaces (the
same values, keys in the same order; a number reads back as the same double), other files as they
are, READMEs left out.
  CompactContent.py SOURCE DESTINATION"""
import json
import os
import shutil
import sys


def strip_comments(text):
    """JSON with // and /* */ comments (as the engine reads it) without them; strings kept whole."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == '\\' else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith('//', i):
            j = text.find('\n', i)
            i = n if j < 0 else j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            if j < 0:
                raise ValueError('a comment that does not end')
            i = j + 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def keep_order(pairs):
    """An object's keys as written; a key written twice stays twice, for the engine to refuse."""
    keys = [k for k, _ in pairs]
    if len(set(keys)) != len(keys):
        raise ValueError('a key written twice: ' + next(k for k in keys if keys.count(k) > 1))
    return dict(pairs)


def main(source, destination):
    if os.path.isdir(destination):
        shutil.rmtree(destination)
    for folder, _, files in os.walk(source):
        target = os.path.join(destination, os.path.relpath(folder, source))
        os.makedirs(target, exist_ok=True)
        for name in sorted(files):
            if name == 'README.md':
                continue
            src, dst = os.path.join(folder, name), os.path.join(target, name)
            if not name.endswith('.json'):
                shutil.copyfile(src, dst)
                continue
            with open(src, encoding='utf-8') as f:
                text = f.read()
            try:
                value = json.loads(strip_comments(text), object_pairs_hook=keep_order)
            except ValueError as e:
                # Whatever the engine makes of it, it reads the file as written.
                print(f'{src}: kept as written ({e})', file=sys.stderr)
                shutil.copyfile(src, dst)
                continue
            with open(dst, 'w', encoding='utf-8') as f:
                f.write(json.dumps(value, ensure_ascii=False, separators=(',', ':')))


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
