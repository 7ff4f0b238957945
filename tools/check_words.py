#!/usr/bin/env python3
"""Checks content/words.tsv, the course's word list, row by row.

    python3 tools/check_words.py [--words content/words.tsv] [--letters content/letters.sql]

Prints one line per fault ("words.tsv:LINE: what is wrong") and a summary,
and exits 1 on any fault, 0 when every row passes. What it checks:

  - seven tab-separated columns per row, none of them empty;
  - the pointed spelling holds only the 27 letters of letters.sql, single
    spaces between words, and the taught signs (Schwa, Chirik, Zere, Segol,
    Patach, Kamatz, Cholam, Kubutz, Dagesch, Schin-Punkt, Sin-Punkt; no
    Chataf vowels, no cantillation), in Unicode NFC, each sign after a letter;
  - every ש carries exactly one of Schin-Punkt and Sin-Punkt, and no other
    letter carries one; no letter carries two vowels or a sign twice; no
    Dagesch in א ה ח ע ר (a Mappiq is not taught);
  - a final form (ך ם ן ף ץ) only at the end of a word, and a non-final
    כ מ נ פ צ never there;
  - the plain spelling is the pointed one with every sign removed;
  - the lesson is the first one in which all the word's letters have been
    met: a letter's lesson is the lowest octave letters.sql puts it in, a
    letter in no octave (the final forms) comes in the lesson after the
    last octave;
  - the transcription is lower-case Latin (and ' between two vowels), with
    as many words as the Hebrew;
  - the phonemes use only the symbols of the Hebrew voice that the course
    uses, with one stress mark (') per word and as many words as the Hebrew
    (that espeak-ng reads them back unchanged is checked by korvalin-sounds
    as it speaks each word's clip, tools/gen_sounds);
  - the list of vowel signs equals the signs the pointed spelling uses, in
    the order of their first appearance;
  - no word (plain spelling and German meaning) twice.
"""

import argparse
import os
import re
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

SCHWA, CHATAF_SEGOL, CHATAF_PATACH, CHATAF_KAMATZ = "\u05b0", "\u05b1", "\u05b2", "\u05b3"
CHIRIK, ZERE, SEGOL, PATACH, KAMATZ, CHOLAM = "\u05b4", "\u05b5", "\u05b6", "\u05b7", "\u05b8", "\u05b9"
CHOLAM_HASER_FOR_VAV, KUBUTZ, DAGESH = "\u05ba", "\u05bb", "\u05bc"
SHIN_DOT, SIN_DOT = "\u05c1", "\u05c2"

VOWELS = {
    SCHWA: "Schwa", CHIRIK: "Chirik", ZERE: "Zere", SEGOL: "Segol", PATACH: "Patach",
    KAMATZ: "Kamatz", CHOLAM: "Cholam", KUBUTZ: "Kubutz",
}
TAUGHT = dict(VOWELS)
TAUGHT.update({DAGESH: "Dagesch", SHIN_DOT: "Schin-Punkt", SIN_DOT: "Sin-Punkt"})
NOT_TAUGHT = {
    CHATAF_SEGOL: "Chataf Segol", CHATAF_PATACH: "Chataf Patach",
    CHATAF_KAMATZ: "Chataf Kamatz", CHOLAM_HASER_FOR_VAV: "Cholam for Waw",
}
ALL_SIGN_NAMES = set(TAUGHT.values()) | {"Cholam male", "Schuruk"}

FINAL_OF = {"כ": "ך", "מ": "ם", "נ": "ן", "פ": "ף", "צ": "ץ"}
FINALS = set(FINAL_OF.values())
NO_DAGESH = set("אהחער")
SHIN = "ש"
VAV = "ו"

# The phoneme symbols of espeak-ng's Hebrew voice that the course uses
# (content/pronunciation.tsv); longest first, so Q" and ts win over Q and t.
PHONEMES = ['Q"', "ts", "X", "S", "a", "e", "i", "o", "u", "b", "v", "g", "d",
            "h", "z", "t", "j", "k", "l", "m", "n", "s", "p", "f"]
PHONEME_VOWELS = set("aeiou")

COLUMNS = ["lesson", "pointed", "plain", "German", "transcription", "phonemes", "signs"]


def read_octaves(path):
    """letter -> lesson, from the alephbet and oktavenmap rows of letters.sql."""
    letter_of, octaves = {}, {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"\s*INSERT INTO alephbet VALUES\s*\(\s*(\d+)\s*,\s*'([^']+)'", line)
            if m:
                letter_of[int(m.group(1))] = m.group(2)
                continue
            m = re.match(r"\s*INSERT INTO oktavenmap VALUES\s*\(\s*\d+\s*,\s*(\d+)\s*,\s*(\d+)\s*\)", line)
            if m:
                octaves.setdefault(int(m.group(1)), []).append(int(m.group(2)))
    if len(letter_of) != 27 or not octaves:
        raise SystemExit(f"{path}: expected 27 letters and an octave map, found {len(letter_of)} letters")
    last = max(o for os_ in octaves.values() for o in os_)
    lesson = {}
    for lid, letter in letter_of.items():
        lesson[letter] = min(octaves[lid]) if lid in octaves else last + 1
    return lesson


def clusters(word):
    """[(letter, [signs])] for one word; a sign without a letter before it
    comes as (None, [sign])."""
    out = []
    for ch in word:
        if unicodedata.combining(ch) or "\u0591" <= ch <= "\u05c7":
            if out and out[-1][0] is not None:
                out[-1][1].append(ch)
            else:
                out.append((None, [ch]))
        else:
            out.append((ch, []))
    return out


def sign_names(pointed):
    """The names of the signs used, in order of first appearance."""
    names = []

    def add(n):
        if n not in names:
            names.append(n)

    for word in pointed.split(" "):
        for letter, signs in clusters(word):
            if letter == VAV and signs == [DAGESH]:
                add("Schuruk")
                continue
            if letter == VAV and signs == [CHOLAM]:
                add("Cholam male")
                continue
            for s in signs:
                if s in TAUGHT:
                    add(TAUGHT[s])
    return names


def tokenize_phonemes(word):
    """(symbols, stresses, leftover) for one word of phonemes."""
    i, symbols, stresses = 0, [], 0
    while i < len(word):
        if word[i] == "'":
            stresses += 1
            i += 1
            continue
        for p in PHONEMES:
            if word.startswith(p, i):
                symbols.append(p)
                i += len(p)
                break
        else:
            return symbols, stresses, word[i:]
    return symbols, stresses, ""


def check_row(fields, lesson_of, letters, fault):
    lesson, pointed, plain, german, translit, phonemes, signs = fields
    for name, value in zip(COLUMNS, fields):
        if not value.strip():
            fault(f"the {name} column is empty")
        elif value != value.strip():
            fault(f"the {name} column has spaces at its ends")

    if unicodedata.normalize("NFC", pointed) != pointed:
        fault(f"the pointed spelling {pointed} is not in Unicode NFC")
    words = pointed.split(" ")
    if any(not w for w in words):
        fault("the pointed spelling has an empty word (double or outer space)")

    need = 1
    for w in words:
        cl = clusters(w)
        for pos, (letter, marks) in enumerate(cl):
            if letter is None:
                fault(f"a sign U+{ord(marks[0]):04X} stands without a letter in {w}")
                continue
            if letter not in letters:
                fault(f"{w}: U+{ord(letter):04X} ({unicodedata.name(letter, '?')}) is none of the 27 letters")
                continue
            need = max(need, lesson_of[letter])
            last = pos == len(cl) - 1
            if letter in FINALS and not last:
                fault(f"{w}: the final form {letter} stands inside the word")
            if letter in FINAL_OF and last:
                fault(f"{w}: the non-final {letter} ends the word (write {FINAL_OF[letter]})")
            for s in marks:
                if s in NOT_TAUGHT:
                    fault(f"{w}: {NOT_TAUGHT[s]} (U+{ord(s):04X}) on {letter} is not a taught sign")
                elif s not in TAUGHT:
                    fault(f"{w}: U+{ord(s):04X} ({unicodedata.name(s, '?')}) on {letter} is not allowed")
            if len(set(marks)) != len(marks):
                fault(f"{w}: {letter} carries a sign twice")
            if sum(1 for s in marks if s in VOWELS or s in NOT_TAUGHT) > 1:
                fault(f"{w}: {letter} carries more than one vowel")
            dots = [s for s in marks if s in (SHIN_DOT, SIN_DOT)]
            if letter == SHIN and len(dots) != 1:
                fault(f"{w}: ש needs exactly one Schin-Punkt or Sin-Punkt")
            if letter != SHIN and dots:
                fault(f"{w}: a Schin-/Sin-Punkt on {letter}")
            if letter in NO_DAGESH and DAGESH in marks:
                fault(f"{w}: Dagesch (or Mappiq) in {letter} is not taught")

    stripped = "".join(ch for ch in pointed if not (unicodedata.combining(ch) or "\u0591" <= ch <= "\u05c7"))
    if plain != stripped:
        fault(f"the plain spelling {plain} is not the pointed one without its signs ({stripped})")

    if not re.fullmatch(r"\d+", lesson):
        fault(f"the lesson {lesson!r} is not a number")
    elif int(lesson) != need:
        fault(f"{pointed} is in lesson {lesson}, but its letters are all met first in lesson {need}")

    if translit and not re.fullmatch(r"[a-z]+(?:'[a-z]+)*(?: [a-z]+(?:'[a-z]+)*)*", translit):
        fault(f"the transcription {translit!r} is not lower-case Latin words")
    elif len(translit.split(" ")) != len(words):
        fault(f"the transcription {translit!r} has not as many words as {pointed}")

    pwords = phonemes.split(" ")
    if len(pwords) != len(words):
        fault(f"the phonemes {phonemes!r} have not as many words as {pointed}")
    for pw in pwords:
        symbols, stresses, leftover = tokenize_phonemes(pw)
        if leftover:
            fault(f"the phonemes {pw!r} hold an unknown symbol at {leftover!r}")
        if stresses != 1:
            fault(f"the phonemes {pw!r} need exactly one stress mark ('), have {stresses}")
        if symbols and not any(s in PHONEME_VOWELS for s in symbols):
            fault(f"the phonemes {pw!r} have no vowel")

    names = [n.strip() for n in signs.split(",")]
    unknown = [n for n in names if n not in ALL_SIGN_NAMES]
    if unknown:
        fault(f"unknown sign names {unknown}")
    want = sign_names(pointed)
    if names != want:
        fault(f"the signs of {pointed} are {', '.join(want)}, not {signs}")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--words", default=os.path.join(ROOT, "content", "words.tsv"))
    ap.add_argument("--letters", default=os.path.join(ROOT, "content", "letters.sql"))
    args = ap.parse_args()

    lesson_of = read_octaves(args.letters)
    letters = set(lesson_of)
    name = os.path.basename(args.words)
    faults = 0
    seen = {}
    per_lesson = {}

    with open(args.words, encoding="utf-8") as f:
        for no, raw in enumerate(f, 1):
            line = raw.rstrip("\n")

            def fault(msg, no=no):
                nonlocal faults
                faults += 1
                print(f"{name}:{no}: {msg}")

            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != len(COLUMNS):
                fault(f"{len(fields)} columns instead of {len(COLUMNS)}")
                continue
            check_row(fields, lesson_of, letters, fault)
            key = (fields[2], fields[3])
            if key in seen:
                fault(f"{fields[2]} ({fields[3]}) is already on line {seen[key]}")
            else:
                seen[key] = no
            per_lesson[fields[0]] = per_lesson.get(fields[0], 0) + 1

    total = sum(per_lesson.values())
    counts = ", ".join(f"lesson {k}: {v}" for k, v in sorted(per_lesson.items()))
    print(f"{name}: {total} words ({counts}); {faults} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
