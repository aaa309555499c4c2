#!/usr/bin/python3
"""Prints, as JSON, the colour-index table for a white background that ezdxf carries:
{"ezdxf": version, "cores": [[r, g, b] for indices 0 to 255]}.

ezdxf keeps two tables, both read off the screen of a CAD program: the model-space one (what
aci2rgb gives) is for a dark background, so 7 is white there and the capture lightened several
dark shades (19, 19, 38 came out as 19, 19, 88); the paper-space one is for a white background,
as our drawings are, and holds the standard values for 1 to 249 with 7 black.

usage: tabela_aci.py"""
import json

import ezdxf
from ezdxf import colors


def main():
    cores = [[(v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF] for v in colors.DXF_DEFAULT_PAPERSPACE_COLORS]
    print(json.dumps({'ezdxf': ezdxf.__version__, 'cores': cores}))
    return 0


if __name__ == '__main__':
    raise SystemExit(main())
