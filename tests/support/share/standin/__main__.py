"""Stands in for the twelve networks on loopback.

With a command, runs it in a throw-away home whose services.ini points here. Without one, prints a line of JSON that
describes the server, and then answers one JSON command a line until its input ends.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True

from server import StandIn  # noqa: E402


def run_against(stand_in, command):
    config = stand_in.folder / "config" / "glimmora"
    config.mkdir(parents=True)
    (config / "services.ini").write_text(stand_in.services_ini())
    device = Path(os.environ.get("XDG_CONFIG_HOME") or Path.home() / ".config") / "glimmora" / "device.ini"
    if device.exists():
        shutil.copy(device, config)
    print(f"The networks are at {stand_in.origin}; uploads arrive in {stand_in.folder}", flush=True)
    homes = {"XDG_CONFIG_HOME": str(config.parent), "XDG_DATA_HOME": str(stand_in.folder / "data")}
    return subprocess.run(command, env=os.environ | homes).returncode


def take_commands(stand_in):
    print(json.dumps({"origin": stand_in.origin, "authority": stand_in.authority, "services": stand_in.services_ini()}),
          flush=True)
    for line in sys.stdin:
        print(json.dumps({"result": stand_in.obey(json.loads(line))}), flush=True)
    return 0


def main():
    parser = argparse.ArgumentParser(prog="standin", description=__doc__)
    parser.add_argument("--tls", action="store_true", help="serve TLS under an authority made for this run")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="standin-") as folder:
        stand_in = StandIn(Path(folder), options.tls)
        return run_against(stand_in, options.command) if options.command else take_commands(stand_in)


sys.exit(main())
