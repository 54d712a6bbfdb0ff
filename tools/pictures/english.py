#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The English variants of the pictures that carry words: assets/en/<Name>.svg, made from the
French picture of the same name by replacing the words of its texts. The program shows the
variant in English and the French picture otherwise.

Run from the repository's root after regenerating the French pictures:
    python3 tools/pictures/english.py
"""
import re

from pictures import ASSETS

# Per picture, the text elements' contents (and titles) in French and in English.
WORDS = {
    'ImageCourbeFlyComplete': {'i1crête': 'i1peak'},
    'ImageCourbeFlyIncomplete': {'i1crête': 'i1peak'},
    'ImageCourbeForward': {'courant': 'magnetising', 'magnétisant': 'current'},
    'ImageMono': {'Réseau': 'Mains', '230v': '230V'},
    'Picture1': {
        'Volterna — du secteur à la tension continue': 'Volterna — from the mains to a DC voltage',
        'secteur': 'mains',
        'secondaire': 'secondary',
        'redressée': 'rectified',
        'filtrée': 'smoothed',
        'régulée': 'regulated',
    },
    'ImagePhotoLineaire': {'TENSION': 'VOLTAGE', 'COURANT': 'CURRENT'},
    'ImageTarvelon': {'ÉDITIONS': 'EDITIONS'},
    'ImagePhotoCondo': {'0,47µF': '0.47µF'},
    'ImagePhotoDecoupage': {'OUTPUT  24V  6,5A': 'OUTPUT  24V  6.5A'},
}


def translate(name, words):
    svg = (ASSETS / f'{name}.svg').read_text(encoding='utf-8')
    count = 0
    for french, english in words.items():
        # Only whole contents of text and title elements: a word inside another is left alone.
        pattern = re.compile(r'(<(text|tspan|title)\b[^>]*>)' + re.escape(french) + r'(</\2>)')
        svg, n = pattern.subn(lambda m: m.group(1) + english + m.group(3), svg)
        if n == 0:
            raise SystemExit(f'{name}: no text "{french}"')
        count += n
    (ASSETS / 'en' / f'{name}.svg').write_text(svg, encoding='utf-8')
    return count


def main():
    (ASSETS / 'en').mkdir(exist_ok=True)
    for name, words in WORDS.items():
        print(f'{name}: {translate(name, words)} texts')


if __name__ == '__main__':
    main()
