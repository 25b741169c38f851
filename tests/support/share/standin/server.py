"""The loopback server: hands requests to the networks, records them, and misbehaves when told to."""

import html
import re
import ssl
import subprocess
import threading
import urllib.request
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

import photo_networks as photo
import video_networks as video
from messages import Reply, Request, Unauthorized

NETWORKS = [photo.Flickr, photo.Tumblr, photo.Twitter, photo.Facebook, photo.Kaixin, photo.Kanbox, photo.QQZone,
            photo.RenRen, photo.Sina, photo.Tencent, photo.Instagram, video.Youku, video.YouTube]


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True

    def serve(self):
        stand_in = self.server.stand_in
        # Youku's upload server is known by its address alone, so its paths name no network.
        target = "/youku" + self.path if self.path.startswith("/gupload/") else self.path
        request = Request(self.command, stand_in.origin, target, self.headers)
        script = stand_in.script_for(request)
        fault = script.get("fault")
        try:
            complete = request.read_body(self.rfile, script.get("after"))
            with stand_in.lock:
                stand_in.record(request, complete)
                reply = stand_in.answer(request, script) if complete and fault not in ("drop", "stall") else None
        except Exception as complaint:
            stand_in.rejections.append(f"{request.method} {request.network}/{request.path}: {complaint!r}")
            reply = Reply(str(complaint).encode(), 401 if isinstance(complaint, Unauthorized) else 400)
        if fault == "stall":
            stand_in.stalled += 1
            self.rfile.read()
        if reply:
            self.send(reply, truncated=fault == "truncate")
        self.close_connection = True

    do_GET = do_POST = do_PUT = serve

    def send(self, reply, truncated):
        self.send_response(reply.status)
        for name, value in (reply.headers | {"Content-Length": len(reply.body), "Connection": "close"}).items():
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(reply.body[:len(reply.body) // 2] if truncated else reply.body)

    def log_message(self, *_):
        pass


class Listener(ThreadingHTTPServer):
    def __init__(self, stand_in, tls=None):
        super().__init__(("127.0.0.1", 0), Handler)
        self.stand_in = stand_in
        if tls:
            self.socket = tls.wrap_socket(self.socket, server_side=True, do_handshake_on_connect=False)
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def handle_error(self, *_):
        """A client that hangs up or distrusts the certificate is part of the tests."""


def make_certificates(folder):
    """Answers the file of a new authority, and a context whose certificate it has signed."""
    def make(name, *options):
        subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                        "-days", "2", "-subj", f"/CN={name}", "-keyout", f"{name}.key", "-out", f"{name}.pem",
                        *options], cwd=folder, check=True, capture_output=True)

    make("authority")
    make("server", "-CA", "authority.pem", "-CAkey", "authority.key", "-addext", "subjectAltName=IP:127.0.0.1",
         "-addext", "basicConstraints=critical,CA:FALSE")
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(folder / "server.pem", folder / "server.key")
    return str(folder / "authority.pem"), context


class StandIn:
    def __init__(self, folder, tls):
        self.folder = folder
        self.lock = threading.Lock()
        self.requests, self.uploads, self.rejections, self.scripts = [], [], [], []
        self.stalled = 0
        self.plain_port = Listener(self).server_port
        self.origin, self.authority = f"http://127.0.0.1:{self.plain_port}", None
        if tls:
            self.authority, context = make_certificates(folder)
            self.origin = f"https://127.0.0.1:{Listener(self, context).server_port}"
        self.networks = {network.name: network for network in (kind(self) for kind in NETWORKS)}

    def services_ini(self):
        sections = {name: network.settings() for name, network in self.networks.items()}
        sections["reachability"] = {"host": "127.0.0.1"}
        return "".join(f"[{name}]\n" + "".join(f"{key}={value}\n" for key, value in values.items())
                       for name, values in sections.items())

    def script_for(self, request):
        with self.lock:
            for script in self.scripts:
                if script["path"] in f"{request.network}/{request.path}" and script["times"] != 0:
                    if script["skip"] > 0:
                        script["skip"] -= 1
                        continue
                    script["times"] -= 1
                    return script
        return {}

    def record(self, request, complete):
        self.requests.append({"method": request.method, "path": f"{request.network}/{request.path}",
                              "params": request.params, "size": len(request.body),
                              "headers": {name.lower(): value for name, value in request.headers.items()}})
        if not complete and request.network == "youtube":
            self.networks["youtube"].interrupted(request)

    def answer(self, request, script):
        if "body" not in script:
            return self.networks[request.network].answer(request)
        reply = Reply.of(script["body"])
        return Reply(reply.body, script["status"], reply.headers | script["headers"])

    def follow_link(self, page, link):
        """Loads a login page as a browser would, and answers where one of its links leads."""
        handlers = [urllib.request.ProxyHandler({})]
        if self.authority:
            handlers.append(urllib.request.HTTPSHandler(context=ssl.create_default_context(cafile=self.authority)))
        try:
            with urllib.request.build_opener(*handlers).open(page) as reply:
                return html.unescape(re.search(f'id="{link}" href="([^"]*)"', reply.read().decode())[1])
        except OSError:
            return ""

    def obey(self, command):
        match command["do"]:
            case "follow":
                return self.follow_link(command["page"], command["link"])
            case "script":
                self.scripts.append(command)
            case "forget":
                self.scripts.clear()
            case "requests" | "uploads" | "rejections" | "stalled" as name:
                return getattr(self, name)
        return None
