#!/usr/bin/env python3
"""Compares the English catalogue with the texts lupdate finds in the sources.

Fails when a source text has no finished English translation, or when the
catalogue keeps an entry that no source text has any more.
"""
import argparse
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def read_entries(path):
    entries = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else None
            if kind in ("obsolete", "vanished"):
                continue
            numerus = message.get("numerus") == "yes"
            if numerus:
                texts = [f.text or "" for f in translation.iter("numerusform")]
            else:
                texts = [translation.text or ""] if translation is not None else [""]
            finished = kind != "unfinished" and all(t != "" for t in texts)
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            entries[key] = finished
    return entries


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--catalogue", required=True)
    parser.add_argument("dirs", nargs="+")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as tmp:
        scanned = Path(tmp) / "scanned_en.ts"
        subprocess.run([args.lupdate, "-silent", "-locations", "none", "-extensions", "qml,js,cpp,h",
                        *args.dirs, "-ts", str(scanned)], cwd=args.root, check=True)
        sources = read_entries(scanned)
    catalogue = read_entries(args.catalogue)

    untranslated = sorted(k for k in sources if not catalogue.get(k, False))
    orphans = sorted(k for k in catalogue if k not in sources)
    for context, source, _ in untranslated:
        print(f"no English translation: [{context}] {source!r}")
    for context, source, _ in orphans:
        print(f"catalogue entry without a source: [{context}] {source!r}")
    print(f"{len(sources)} source texts, {len(untranslated)} untranslated, {len(orphans)} orphaned")
    return 1 if untranslated or orphans else 0


if __name__ == "__main__":
    sys.exit(main())
