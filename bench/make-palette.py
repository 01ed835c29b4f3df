#!/usr/bin/env python3
"""Writes a palette file of N colours: make-palette.py N OUT [PAGES]

Colours walk through the RGB cube so that neighbouring swatches differ; every tenth
colour has no name and gets its default name when read."""
import sys


def main() -> None:
    count = int(sys.argv[1])
    out = sys.argv[2]
    pages = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    per_page = (count + pages - 1) // pages
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<Palette_Data>"]
    n = 0
    for p in range(pages):
        lines.append(f'  <Palete Name="Page {p + 1}" Color="FFFFFF">')
        for _ in range(min(per_page, count - n)):
            rgb = (n * 2654435761) & 0xFFFFFF
            name = "" if n % 10 == 0 else f' Name="Colour {n}"'
            lines.append(f'    <Color{name} Color="{rgb:06X}"/>')
            n += 1
        lines.append("  </Palete>")
    lines.append("</Palette_Data>")
    with open(out, "w", encoding="utf-8", newline="") as f:
        f.write("\r\n".join(lines) + "\r\n")


if __name__ == "__main__":
    main()
