#!/usr/bin/env python3
"""Turns one language's user guide (docs/guide/guide.<lang>.md) into a page of HTML.

    guide-html.py SOURCE.md OUTPUT.html LANG

The guide is written in a small part of Markdown, and this is all of it: "#" to "###"
headings, paragraphs, "- " and "1. " lists (a line indented by two spaces goes on the item
before it), tables of "|" rows with a "|---|" line under the head ("\\|" in a cell), a picture alone in its
paragraph (![caption](images/...png)), `code`, **strong**, *emphasis*, [links](address) and
<kbd>keys</kbd>. Everything else is text: "<" and "&" are escaped. The page gets a table of
contents of its "##" headings. Standard library only: it runs at build time, offline.
"""
import html
import re
import sys

INLINE_CODE = re.compile(r"`([^`]+)`")
STRONG = re.compile(r"\*\*(.+?)\*\*")
# As in Markdown, "*" also marks emphasis inside a word: a Korean particle follows it directly.
EMPHASIS = re.compile(r"(?<!\*)\*(?![\s*])(.+?)(?<![\s*])\*(?!\*)")
LINK = re.compile(r"\[([^\]]+)\]\(([^)\s]+)\)")
PICTURE = re.compile(r"^!\[([^\]]*)\]\(([^)\s]+)\)$")
KBD = re.compile(r"&lt;kbd&gt;(.+?)&lt;/kbd&gt;")
ORDERED = re.compile(r"^\d+\. ")


def inline(text):
    """The inline marks of one run of text, as HTML."""
    codes = []

    def keep_code(match):
        codes.append("<code>" + html.escape(match.group(1), quote=False) + "</code>")
        return "\x00%d\x00" % (len(codes) - 1)

    text = INLINE_CODE.sub(keep_code, text)
    text = html.escape(text, quote=False)
    text = KBD.sub(r"<kbd>\1</kbd>", text)
    text = STRONG.sub(r"<strong>\1</strong>", text)
    text = EMPHASIS.sub(r"<em>\1</em>", text)
    text = LINK.sub(lambda m: '<a href="%s">%s</a>' % (html.escape(m.group(2)), m.group(1)), text)
    return re.sub("\x00(\\d+)\x00", lambda m: codes[int(m.group(1))], text)


def slug(title, taken):
    """An id for a heading: its words joined by '-', unique on the page."""
    base = re.sub(r"[^\w]+", "-", title.lower(), flags=re.UNICODE).strip("-") or "section"
    name, n = base, 2
    while name in taken:
        name, n = "%s-%d" % (base, n), n + 1
    taken.add(name)
    return name


def table_cells(line):
    """The cells of a table row; "\\|" is a "|" inside a cell."""
    inner = line.strip()[1:-1] if line.strip().endswith("|") else line.strip()[1:]
    return [cell.strip().replace("\\|", "|") for cell in re.split(r"(?<!\\)\|", inner)]


def blocks(lines):
    """Splits the source into (kind, lines) blocks."""
    block, kind = [], None
    for line in lines + [""]:
        if not line.strip():
            if block:
                yield kind, block
            block, kind = [], None
            continue
        if line.startswith("#"):
            if block:
                yield kind, block
            yield "heading", [line]
            block, kind = [], None
            continue
        if kind is None:
            if line.startswith("|"):
                kind = "table"
            elif line.startswith("- "):
                kind = "ul"
            elif ORDERED.match(line):
                kind = "ol"
            else:
                kind = "p"
        block.append(line)


def list_items(kind, lines):
    items = []
    for line in lines:
        start = line.startswith("- ") if kind == "ul" else ORDERED.match(line)
        if start:
            items.append(line.split(" ", 1)[1])
        elif items:
            items[-1] += " " + line.strip()
        else:
            items.append(line.strip())
    return items


def convert(source, language):
    body, toc, taken, title = [], [], set(), ""
    for kind, lines in blocks(source.splitlines()):
        if kind == "heading":
            marks, text = lines[0].split(" ", 1)
            level = min(len(marks), 3)
            if level == 1:
                title = text.strip()
                body.append("<h1>%s</h1>\n@TOC@" % inline(title))
                continue
            ident = slug(text, taken)
            if level == 2:
                toc.append('<li><a href="#%s">%s</a></li>' % (ident, inline(text.strip())))
            body.append('<h%d id="%s">%s</h%d>' % (level, ident, inline(text.strip()), level))
        elif kind == "table":
            head = table_cells(lines[0])
            rows = [table_cells(line) for line in lines[2:]]
            out = ["<table>", "<thead><tr>%s</tr></thead>" % "".join("<th>%s</th>" % inline(c) for c in head), "<tbody>"]
            for row in rows:
                out.append("<tr>%s</tr>" % "".join("<td>%s</td>" % inline(c) for c in row))
            out.append("</tbody></table>")
            body.append("\n".join(out))
        elif kind in ("ul", "ol"):
            items = "".join("<li>%s</li>" % inline(item) for item in list_items(kind, lines))
            body.append("<%s>%s</%s>" % (kind, items, kind))
        else:
            text = " ".join(line.strip() for line in lines)
            picture = PICTURE.match(text)
            if picture:
                caption, src = picture.groups()
                body.append('<div class="figure"><img src="%s" alt="%s"><p class="caption">%s</p></div>'
                            % (html.escape(src), html.escape(caption), inline(caption)))
            else:
                body.append("<p>%s</p>" % inline(text))
    contents = '<div class="toc">\n<ul>\n%s\n</ul>\n</div>' % "\n".join(toc)
    page = "\n".join(body).replace("@TOC@", contents)
    return ('<!DOCTYPE html>\n<html lang="%s">\n<head>\n<meta charset="utf-8">\n'
            '<meta name="viewport" content="width=device-width, initial-scale=1">\n'
            '<title>%s</title>\n<link rel="stylesheet" href="guide.css">\n</head>\n<body>\n%s\n</body>\n</html>\n'
            % (language, html.escape(title), page))


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: guide-html.py SOURCE.md OUTPUT.html LANG")
    source, output, language = sys.argv[1:]
    with open(source, encoding="utf-8") as f:
        page = convert(f.read(), language)
    with open(output, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
