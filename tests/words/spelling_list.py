#!/usr/bin/env python3
"""Checks the word list's plain spellings against Debian's Hebrew spelling
list (hunspell-he, from the Hspell project), a test only: the list is never
shipped.

    python3 tests/words/spelling_list.py [--words content/words.tsv]
                                         [--hunspell hunspell] [--dictionary he_IL]

Prints every plain spelling the list does not know, and fails on one that is
not among the known exceptions below, and on an exception whose reason no
longer holds (its full spelling unknown to the list) or that the word list no
longer needs. Exit 77 (skipped) without hunspell or the Hebrew list.

The list spells without vowel signs in full (ktiv male): it adds a Jod or a
Waw where a pointed word has a vowel sign instead, and doubles a consonantal
Jod or Waw. Our plain spelling is the pointed one without its signs, as the
word list's checker demands, so a word pointed in the usual defective
spelling is unknown to it. Each exception names the full spelling, which the
list must know.
"""

import argparse
import os
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# plain spelling -> (the full spelling the list knows, why ours is right)
EXCEPTIONS = {
    "אמא": ("אימא", "Chirik without Jod: אִמָּא"),
    "כסא": ("כיסא", "Chirik without Jod: כִּסֵּא"),
    "עגבניה": ("עגבנייה", "the consonantal Jod once, with its Dagesch: עַגְבָנִיָּה"),
    "טלויזיה": ("טלוויזיה", "the consonantal Waw once: טֶלֶוִיזְיָה"),
    "צואר": ("צוואר", "the consonantal Waw once, with its Dagesch: צַוָּאר"),
    "חיך": ("חייך", "the consonantal Jod once, with its Dagesch: חִיֵּךְ"),
    "סים": ("סיים", "the consonantal Jod once, with its Dagesch: סִיֵּם"),
    "עכשו": ("עכשיו", "Kamatz and Waw without the Jod of the full spelling: עַכְשָׁו"),
    "צהב": ("צהוב", "Cholam without Waw: צָהֹב"),
}


def unknown(hunspell, dictionary, words):
    """The words the spelling list does not know, in their order."""
    out = subprocess.run([hunspell, "-i", "utf-8", "-d", dictionary, "-l"], input="\n".join(words) + "\n",
                         capture_output=True, text=True, encoding="utf-8", check=True).stdout
    missing = set(out.split())
    return [w for w in words if w in missing]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--words", default=os.path.join(ROOT, "content", "words.tsv"))
    ap.add_argument("--hunspell", default="hunspell")
    ap.add_argument("--dictionary", default="he_IL")
    args = ap.parse_args()

    hunspell = shutil.which(args.hunspell)
    if not hunspell or not os.path.exists(f"/usr/share/hunspell/{args.dictionary}.dic"):
        print(f"SKIP: no {args.hunspell} or no /usr/share/hunspell/{args.dictionary}.dic (scripts/setup-deps)")
        return 77

    # The plain column; a greeting of two words counts word by word.
    plain = []
    with open(args.words, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if line.startswith("#") or len(fields) != 7:
                continue
            for w in fields[2].split(" "):
                if w not in plain:
                    plain.append(w)

    faults = 0
    missing = unknown(hunspell, args.dictionary, plain)
    print(f"{len(plain)} plain spellings, {len(missing)} not in the spelling list:")
    for w in missing:
        if w in EXCEPTIONS:
            full, reason = EXCEPTIONS[w]
            print(f"  {w}  (known: the list has {full}; {reason})")
        else:
            print(f"  {w}  NEW: not a known exception")
            faults += 1
    for w in EXCEPTIONS:
        if w not in missing:
            print(f"  exception {w} is no longer needed: remove it")
            faults += 1
    fulls = [full for full, _ in EXCEPTIONS.values()]
    for full in unknown(hunspell, args.dictionary, fulls):
        print(f"  the full spelling {full} given for an exception is not in the list either")
        faults += 1
    print(f"{faults} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
