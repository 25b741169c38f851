"""A headless Chromium, driven over its debugging pipe."""

import base64
import json
import os
import subprocess
import time

PATIENCE_SECONDS = 60


def wait_until(condition, what):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not condition():
        assert time.monotonic() < deadline, f"gave up waiting for {what}"
        time.sleep(0.02)


class Browser:
    def __init__(self, profile, downloads):
        # The pipe is descriptors 3 and 4. No name resolves, so nothing but the server's address can be reached.
        self.process = subprocess.Popen(
            ["sh", "-c", 'exec chromium "$@" 3<&0 4>&1 </dev/null >/dev/null 2>&1', "sh", "--headless", "--no-sandbox",
             "--disable-gpu", "--no-proxy-server", "--disable-background-networking", "--mute-audio",
             "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.*", "--hide-scrollbars", "--remote-debugging-pipe",
             f"--user-data-dir={profile}"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.unread = b""
        self.calls = 0
        self.session = {}
        self.events = []
        # A download's file has its name before all of it is written, so only the browser can say when it is whole.
        self.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=str(downloads), eventsEnabled=True)
        target = self.call("Target.createTarget", url="about:blank")
        self.session = self.call("Target.attachToTarget", flatten=True, **target)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.stdin.close()
        self.process.wait(PATIENCE_SECONDS)

    def call(self, method, **params):
        self.calls += 1
        command = {"id": self.calls, "method": method, "params": params, **self.session}
        self.process.stdin.write(json.dumps(command).encode() + b"\0")
        self.process.stdin.flush()
        while True:
            while b"\0" not in self.unread:
                more = os.read(self.process.stdout.fileno(), 1 << 20)
                assert more, "Chromium has gone"
                self.unread += more
            text, self.unread = self.unread.split(b"\0", 1)
            message = json.loads(text)
            if "method" in message:
                self.events.append(message)
            elif message.get("id") == self.calls:
                assert "error" not in message, message
                return message["result"]

    def finished_downloads(self):
        """The names of the downloads that the browser has written whole."""
        self.call("Browser.getVersion")  # whose reply comes after the events that preceded it
        names = {event["params"]["guid"]: event["params"]["suggestedFilename"]
                 for event in self.events if event["method"] == "Browser.downloadWillBegin"}
        return [names.get(event["params"]["guid"]) for event in self.events
                if event["method"] == "Browser.downloadProgress" and event["params"]["state"] == "completed"]

    def evaluate(self, expression):
        prelude = "const $ = (s) => document.querySelector(s), $$ = (s) => [...document.querySelectorAll(s)];"
        reply = self.call("Runtime.evaluate", expression=f"{{{prelude} {expression}}}", returnByValue=True)
        return None if "exceptionDetails" in reply else reply["result"].get("value")

    def wait_for(self, expression):
        wait_until(lambda: self.evaluate(expression), expression)

    def click(self, selector):
        self.wait_for(f"$({selector!r}).offsetWidth > 0")
        box = self.evaluate(f"$({selector!r}).getBoundingClientRect().toJSON()")
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, button="left", clickCount=1,
                      x=box["x"] + box["width"] / 2, y=box["y"] + box["height"] / 2)

    def press(self, key, code):
        for kind in ("keyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, key=key, windowsVirtualKeyCode=code)

    def choose_files(self, selector, paths):
        element = self.call("Runtime.evaluate", expression=f"document.querySelector({selector!r})")["result"]
        self.call("DOM.setFileInputFiles", objectId=element["objectId"], files=[str(path) for path in paths])

    def resize(self, width, height):
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1, mobile=False)

    def screenshot(self, path):
        path.write_bytes(base64.b64decode(self.call("Page.captureScreenshot")["data"]))
