#!/usr/bin/env python3
"""Moves the messages of a Qt Linguist source (.ts) to a JSON list and translations from such a list back.

    ts_json.py export FILE.ts [--reference REF.ts] [-o OUT.json]
    ts_json.py import FILE.ts IN.json

Export writes one object per message, in the file's order:
    {"context": ..., "source": ..., "comment": ..., "english": ..., "translation": ..., "unfinished": true|false}
"comment" is the disambiguation (empty when there is none); "english" is the message's translation in the
reference file (translations/lumo_en.ts when --reference is not given and that file exists, else empty).

Import takes such a list (other keys are ignored, so an exported list can come back as it is), finds each
entry by context, source and comment, and writes its translation into the file: a non-empty translation is
marked finished, an empty one unfinished. Messages the list does not name stay as they are. Nothing is written
when an entry names no message of the file or changes the placeholders (%1..%99, %n) of its source.

The file is edited in place, line for line as lupdate writes it, so an import changes only the translations.
"""

import argparse
import html
import json
import os
import re
import sys

CONTEXT_RE = re.compile(r"<context>\n    <name>(.*?)</name>\n(.*?)</context>\n", re.S)
MESSAGE_RE = re.compile(r"(    <message(?: [^>]*)?>\n)(.*?)(    </message>\n)", re.S)
TRANSLATION_RE = re.compile(r"        <translation(?: type=\"([a-z]+)\")?(?:/>|>(.*?)</translation>)\n", re.S)
NUMERUS_FORM_RE = re.compile(r"<numerusform>(.*?)</numerusform>", re.S)
PLACEHOLDER_RE = re.compile(r"%(?:n|L?[1-9][0-9]?)")
TAG_RE = re.compile(r"</?([A-Za-z][A-Za-z0-9]*)")


def unprotect(text):
    """The text of an element as lupdate wrote it: entities, and <byte value="xNN"/> for control characters."""
    text = re.sub(r'<byte value="x([0-9A-Fa-f]+)"/>', lambda m: chr(int(m.group(1), 16)), text)
    return html.unescape(text)


def protect(text):
    """The inverse of unprotect, with lupdate's escapes."""
    out = []
    for ch in text:
        code = ord(ch)
        if ch == '"':
            out.append("&quot;")
        elif ch == "&":
            out.append("&amp;")
        elif ch == ">":
            out.append("&gt;")
        elif ch == "<":
            out.append("&lt;")
        elif ch == "'":
            out.append("&apos;")
        elif code < 0x20 and ch not in "\n\t":
            out.append('<byte value="x%x"/>' % code)
        elif code > 0x7F and ch.isspace():
            out.append("&#x%x;" % code)
        else:
            out.append(ch)
    return "".join(out)


def element(body, name):
    m = re.search(r"        <%s>(.*?)</%s>\n" % (name, name), body, re.S)
    return unprotect(m.group(1)) if m else ""


class Message:
    def __init__(self, context, opening, body, start, end):
        self.context = context
        self.numerus = 'numerus="yes"' in opening
        self.source = element(body, "source")
        self.comment = element(body, "comment")
        self.body = body
        # Where the body lies in the file's text.
        self.start = start
        self.end = end
        m = TRANSLATION_RE.search(body)
        if not m:
            raise ValueError("%s: a message without a translation element: %r" % (context, self.source))
        self.translation_span = (m.start(), m.end())
        self.unfinished = m.group(1) in ("unfinished", "vanished", "obsolete") or not m.group(2)
        inner = m.group(2) or ""
        if self.numerus:
            self.translation = [unprotect(form) for form in NUMERUS_FORM_RE.findall(inner)]
        else:
            self.translation = unprotect(inner)

    @property
    def key(self):
        return (self.context, self.source, self.comment)

    def translation_lines(self, translation):
        finished = any(translation) if self.numerus else bool(translation)
        kind = "" if finished else ' type="unfinished"'
        if self.numerus:
            forms = "".join(
                "\n            <numerusform>%s</numerusform>" % protect(form) for form in translation or [""]
            )
            return "        <translation%s>%s\n        </translation>\n" % (kind, forms)
        return "        <translation%s>%s</translation>\n" % (kind, protect(translation))


def read_messages(text):
    messages = []
    for context in CONTEXT_RE.finditer(text):
        name = unprotect(context.group(1))
        for m in MESSAGE_RE.finditer(text, context.start(2), context.end(2)):
            messages.append(Message(name, m.group(1), m.group(2), m.start(2), m.end(2)))
    return messages


def read_file(path):
    with open(path, encoding="utf-8", newline="") as f:
        return f.read()


def export(args):
    messages = read_messages(read_file(args.ts))
    reference = args.reference
    if reference is None:
        default = os.path.join(os.path.dirname(os.path.abspath(args.ts)), "lumo_en.ts")
        reference = default if os.path.exists(default) else ""
    english = {}
    if reference:
        english = {m.key: m.translation for m in read_messages(read_file(reference)) if not m.unfinished}
    entries = [
        {
            "context": m.context,
            "source": m.source,
            "comment": m.comment,
            "english": english.get(m.key, [] if m.numerus else ""),
            "translation": m.translation,
            "unfinished": m.unfinished,
        }
        for m in messages
    ]
    out = json.dumps(entries, ensure_ascii=False, indent=2) + "\n"
    if args.output:
        with open(args.output, "w", encoding="utf-8") as f:
            f.write(out)
    else:
        sys.stdout.write(out)
    return 0


def placeholders(text):
    return sorted(PLACEHOLDER_RE.findall(text))


def check_entry(message, translation):
    """Problems that refuse the import, and warnings that do not."""
    if message.numerus:
        if not isinstance(translation, list) or not all(isinstance(form, str) for form in translation):
            return ["a numerus message takes a list of forms"], []
        forms = translation
    else:
        if not isinstance(translation, str):
            return ["the translation is not a text"], []
        forms = [translation]
    errors, warnings = [], []
    for form in forms:
        if not form:
            continue
        wanted = placeholders(message.source)
        if message.numerus:
            wanted = [p for p in wanted if p != "%n"]
            got = [p for p in placeholders(form) if p != "%n"]
        else:
            got = placeholders(form)
        if got != wanted:
            errors.append("placeholders %s, the source has %s" % (" ".join(got) or "none", " ".join(wanted) or "none"))
        if sorted(TAG_RE.findall(form)) != sorted(TAG_RE.findall(message.source)):
            warnings.append("its markup tags differ from the source's")
        if form.count("\n") != message.source.count("\n"):
            warnings.append("it has %d line breaks, the source %d" % (form.count("\n"), message.source.count("\n")))
    return errors, warnings


def import_(args):
    text = read_file(args.ts)
    messages = {m.key: m for m in read_messages(text)}
    with open(args.json, encoding="utf-8") as f:
        entries = json.load(f)
    if not isinstance(entries, list):
        print("%s: not a JSON list" % args.json, file=sys.stderr)
        return 1
    changes = {}
    errors = []
    for index, entry in enumerate(entries):
        where = "entry %d" % (index + 1)
        try:
            key = (entry["context"], entry["source"], entry.get("comment", ""))
            translation = entry["translation"]
        except (KeyError, TypeError):
            errors.append("%s: needs context, source and translation" % where)
            continue
        where += " (%s: %r)" % (key[0], key[1])
        message = messages.get(key)
        if message is None:
            errors.append("%s: no such message in %s" % (where, args.ts))
            continue
        if key in changes:
            errors.append("%s: named twice" % where)
            continue
        problems, warnings = check_entry(message, translation)
        errors.extend("%s: %s" % (where, p) for p in problems)
        for w in warnings:
            print("warning: %s: %s" % (where, w), file=sys.stderr)
        changes[key] = translation
    if errors:
        for e in errors:
            print(e, file=sys.stderr)
        print("%s left unchanged" % args.ts, file=sys.stderr)
        return 1

    # From the end of the file, so the positions of the earlier messages stay valid.
    changed = 0
    for message in sorted(messages.values(), key=lambda m: m.start, reverse=True):
        if message.key not in changes:
            continue
        first, last = message.translation_span
        body = message.body[:first] + message.translation_lines(changes[message.key]) + message.body[last:]
        if body != message.body:
            changed += 1
        text = text[: message.start] + body + text[message.end :]
    with open(args.ts, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    print("%s: %d of %d messages changed" % (args.ts, changed, len(changes)), file=sys.stderr)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    ex = commands.add_parser("export", help="write the messages of a .ts file as a JSON list")
    ex.add_argument("ts")
    ex.add_argument("--reference", help="the .ts file whose translations fill \"english\"")
    ex.add_argument("-o", "--output", help="the JSON file (default: standard output)")
    im = commands.add_parser("import", help="write the translations of a JSON list into a .ts file")
    im.add_argument("ts")
    im.add_argument("json")
    args = parser.parse_args()
    try:
        return export(args) if args.command == "export" else import_(args)
    except (OSError, ValueError) as e:
        print(e, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
