"""A baked file, and the runner that makes the ones that are out of date."""

import hashlib
import json
import os
import subprocess
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from functools import partial
from pathlib import Path
from typing import Callable

LEDGER = ".baked.json"


@dataclass(frozen=True)
class Job:
    output: str  # relative to the data directory
    recipe: str  # everything the output depends on; it is baked again when this changes
    make: Callable[[Path], None]  # runs in a worker process, so it must be picklable

    def digest(self):
        return hashlib.sha256(self.recipe.encode()).hexdigest()


def picture(name, svg, density=2):
    """The picture the game knows as `name`, with `density` pixels to a logical pixel."""
    suffix = "" if density == 1 else f"@{density}x"
    return Job(f"images/{name}{suffix}.png", svg, partial(_rasterise, svg, density))


def _rasterise(svg, density, path):
    command = ["rsvg-convert", "--zoom", str(density), "--output", path]
    subprocess.run(command, input=svg.encode(), check=True)


def _make(job, directory):
    path = directory / job.output
    path.parent.mkdir(parents=True, exist_ok=True)
    job.make(path)


def bake(jobs, directory, only=""):
    """Brings the outputs whose path contains `only` up to date. Returns how many were made."""
    ledger_path = directory / LEDGER
    ledger = json.loads(ledger_path.read_text()) if ledger_path.exists() else {}
    outputs = {job.output for job in jobs}
    if len(outputs) != len(jobs):
        raise ValueError("two jobs bake the same file")
    for output in ledger.keys() - outputs:
        (directory / output).unlink(missing_ok=True)
        del ledger[output]

    def is_stale(job):
        return ledger.get(job.output) != job.digest() or not (directory / job.output).exists()

    stale = [job for job in jobs if only in job.output and is_stale(job)]
    with ProcessPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        list(pool.map(partial(_make, directory=directory), stale))
    ledger.update({job.output: job.digest() for job in stale})
    directory.mkdir(parents=True, exist_ok=True)
    ledger_path.write_text(json.dumps(ledger, indent=1, sort_keys=True))
    return len(stale)
