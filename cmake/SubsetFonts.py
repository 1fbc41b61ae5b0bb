#!/usr/bin/env python3
"""The fonts as the browser build packs them: only the characters the UI bakes (the glyph ranges of
engine/ui/UiFonts.cpp, read from that file), without hinting or layout tables, which Dear ImGui's
baker does not use; the outlines and metrics it draws with stay as they are.
  SubsetFonts.py UIFONTS_CPP FONT OUT [FONT OUT ...]"""
import re
import sys

from fontTools import subset


def glyph_ranges(source):
    """The pairs of kRanges in UiFonts.cpp, up to its closing 0."""
    text = open(source, encoding='utf-8').read()
    block = re.search(r'kRanges\[\]\s*=\s*\{(.*?)\};', text, re.S)
    if not block:
        raise SystemExit(f'{source}: no kRanges')
    numbers = [int(n, 16) for n in re.findall(r'0x([0-9A-Fa-f]+)', re.sub(r'//[^\n]*', '', block.group(1)))]
    if not numbers or len(numbers) % 2:
        raise SystemExit(f'{source}: kRanges is not a list of pairs')
    return [(numbers[i], numbers[i + 1]) for i in range(0, len(numbers), 2)]


def main(source, pairs):
    unicodes = [c for first, last in glyph_ranges(source) for c in range(first, last + 1)]
    for font, out in pairs:
        options = subset.Options()
        options.layout_features = []
        options.hinting = False
        options.drop_tables += ['GPOS', 'GSUB', 'GDEF', 'kern', 'FFTM']
        options.notdef_outline = True
        f = subset.load_font(font, options)
        s = subset.Subsetter(options)
        s.populate(unicodes=unicodes)
        s.subset(f)
        subset.save_font(f, out, options)


if __name__ == '__main__':
    args = sys.argv[1:]
    if len(args) < 3 or len(args) % 2 == 0:
        raise SystemExit(__doc__)
    main(args[0], list(zip(args[1::2], args[2::2])))
