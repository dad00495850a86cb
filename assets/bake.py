#!/usr/bin/env python3
"""Bakes the game's pictures, sounds and controller database from their sources."""

import argparse
import importlib
from pathlib import Path

from tools.jobs import bake


def collect_jobs():
    """Every folder beside this file that has a `recipes.py` contributes its `jobs()`."""
    folders = sorted(path.parent.name for path in Path(__file__).parent.glob("*/recipes.py"))
    return [job for name in folders for job in importlib.import_module(f"{name}.recipes").jobs()]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("directory", type=Path, help="the data directory to bake into")
    parser.add_argument("--only", default="", help="bake only the files whose path contains this")
    arguments = parser.parse_args()
    if count := bake(collect_jobs(), arguments.directory, arguments.only):
        print(f"Baked {count} files.")


if __name__ == "__main__":
    main()
