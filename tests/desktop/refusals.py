"""Usage: refusals.py PROGRAM. Where the program cannot run, it says why and fails without a crash."""

import subprocess
import sys
import tempfile

with tempfile.TemporaryDirectory() as home:
    for environment, reason in [
        ({}, "can't open a display"),
        ({"DISPLAY": "nonsense"}, "can't open a display"),
        ({"QT_QPA_PLATFORM": "offscreen", "XDG_DATA_HOME": "/dev/null/data"}, "can't write to its folder"),
    ]:
        result = subprocess.run([sys.argv[1]], env={"HOME": home, "XDG_RUNTIME_DIR": home, **environment},
                                capture_output=True, text=True, timeout=60)
        assert result.returncode == 1 and reason in result.stderr, (environment, result)
