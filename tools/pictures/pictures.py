# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

"""What every picture generator of this folder shares: where the pictures go and how they are
written. A generator keeps only its drawings and ends with

    if __name__ == "__main__":
        pictures.main(__doc__, PICTURES)

where PICTURES maps each file name to the function that draws it (returning the SVG text, or an
object whose render() gives it). Run from anywhere:

    python3 tools/pictures/<generator>.py            # rewrites its files in assets/
    python3 tools/pictures/<generator>.py --out DIR  # writes them into DIR instead
"""

import argparse
import os
import pathlib

# The pictures of the program, beside their English variants in en/.
ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"


def svg_text(picture):
    """The text of a drawn picture: an SVG text already, or the render() of a drawing."""
    return picture if isinstance(picture, str) else picture.render()


def write(folder, name, picture):
    """Writes one picture (UTF-8, as drawn) into `folder` and returns its path."""
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(svg_text(picture))
    return path


def main(doc, pictures):
    """The command line of a generator: draws every picture of `pictures` (file name -> drawing
    function) into --out (assets/ by default) and lists the files written. `doc` is the
    generator's docstring; its first line describes the command."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--out", default=str(ASSETS),
                        help="destination folder (default: assets/)")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, draw in pictures.items():
        print(write(args.out, name, draw()))
