"""The two networks whose uploads come in pieces and can be resumed."""

import hashlib
import secrets
from xml.etree import ElementTree

from messages import Part, Reply, expect
from network import OAuth2, route

ATOM = "http://www.w3.org/2005/Atom"
MEDIA = "http://search.yahoo.com/mrss/"
YOUTUBE = "http://gdata.youtube.com/schemas/2007"


def atom(content):
    return Reply.of(f'<entry xmlns="{ATOM}" xmlns:media="{MEDIA}" xmlns:yt="{YOUTUBE}">{content}</entry>',
                    "application/atom+xml; charset=UTF-8")


class YouTube(OAuth2):
    hosts = ("api", "login", "upload")
    extra_settings = {"developer_key": "developer", "profile_scope": "scope://profile", "data_scope": "scope://data"}
    header_scheme = "Bearer"

    def __init__(self, server):
        super().__init__(server)
        self.session = None
        self.fields = {}
        self.received = bytearray()

    @route("GET", "login/o/oauth2/auth")
    def page(self, request):
        return self.code_page(request, access_type="offline", state="YouTube", scope="scope://profile scope://data")

    @route("POST", "login/o/oauth2/token")
    def token(self, request):
        kept = self.refresh_token
        tokens = self.grant(request)
        if request.form["grant_type"] == "refresh_token":
            # This network hands out one refresh token for good.
            self.refresh_token = kept
            del tokens["refresh_token"]
        return tokens

    @route("GET", "api/feeds/api/users/default")
    def user(self, request):
        self.check(request, in_header=False)
        return atom("<author><name>Ada</name></author><yt:username>1001</yt:username>")

    @route("POST", "upload/resumable/feeds/api/users/default/uploads")
    def open_session(self, request):
        self.check(request)
        expect(request.headers["GData-Version"] == "2" and request.headers["X-GData-Key"] == "key=developer",
               "wrong protocol headers")
        expect(request.headers.get_content_type() == "application/atom+xml", "not an Atom entry")
        entry = ElementTree.fromstring(request.body[:])
        expect(entry.tag == f"{{{ATOM}}}entry", "not an Atom entry")
        self.fields = {node.tag.removeprefix(f"{{{MEDIA}}}"): (node.text or "").strip()
                       for node in entry.find(f"{{{MEDIA}}}group")}
        expect(list(self.fields) == ["title", "description", "category", "keywords"], "wrong media group")
        self.fields["slug"] = request.headers["Slug"]
        self.session, self.received = secrets.token_hex(8), bytearray()
        return Reply(headers={"location": self.address(f"upload/session/{self.session}")})

    @route("POST", r"upload/session/(\w+)")
    def whole_file(self, request, session):
        expect(session == self.session, "unknown session")
        self.received = bytearray(request.body)
        return self.publish(request)

    @route("PUT", r"upload/session/(\w+)")
    def rest_of_file(self, request, session):
        expect(session == self.session, "unknown session")
        held = len(self.received)
        if request.headers["Content-Range"] == "bytes */*":
            return Reply(status=308, headers={"range": f"bytes=0-{held - 1}"} if held else {})
        size = held + len(request.body)
        expect(request.headers["Content-Range"] == f"bytes {held}-{size - 1}/{size}", "wrong range")
        self.received += request.body
        return self.publish(request)

    def interrupted(self, request):
        if request.method == "POST" and self.session and request.path.endswith(self.session):
            self.received = bytearray(request.body)

    def publish(self, request):
        number = self.keep(Part(self.received, content_type=request.headers["Content-Type"]), self.fields)
        return atom(f'<published>now</published><media:group><media:player url="{self.link(number)}"/></media:group>')


class Youku(OAuth2):
    SLICE = 256 * 1024
    refresh_needs_secret = False

    def __init__(self, server):
        super().__init__(server)
        self.upload_token = None
        self.fields = {}
        self.received = bytearray()

    @route("GET", "api/v2/oauth2/authorize")
    def page(self, request):
        return self.code_page(request)

    @route("POST", "api/v2/oauth2/token")
    def token(self, request):
        return self.grant(request)

    @route("GET", "api/v2/users/myinfo.json")
    def user(self, request):
        self.check(request)
        request.require(client_id=self.key)
        return {"id": 1001, "name": "Ada"}

    @route("POST", "api/v2/uploads/create.json")
    def register(self, request):
        self.check(request)
        request.require("file_size", "file_md5", client_id=self.key, copyright_type="original")
        self.upload_token, self.fields, self.received = secrets.token_hex(8), request.form, bytearray()
        return {"upload_token": self.upload_token, "upload_server_uri": f"localhost:{self.server.plain_port}",
                "instant_upload_ok": "no"}

    @route("POST", "gupload/create_file")
    def create_file(self, request):
        request.require(upload_token=self.upload_token, ext="mov", file_size=self.fields["file_size"],
                        slice_length="256")
        return {}

    @route("GET", "gupload/check")
    def server_check(self, request):
        request.require(upload_token=self.upload_token)
        return {"upload_server_ip": "127.0.0.1"}

    @route("GET", "gupload/new_slice")
    def next_slice(self, request):
        request.require(upload_token=self.upload_token)
        offset = len(self.received)
        length = min(self.SLICE, int(self.fields["file_size"]) - offset)
        return {"slice_task_id": offset // self.SLICE + 1, "offset": offset, "length": length, "finished": length == 0}

    @route("POST", "gupload/upload_slice")
    def take_slice(self, request):
        wanted = self.next_slice(request)
        request.require(**{name: str(wanted[name]) for name in ("slice_task_id", "offset", "length")})
        expect(len(request.body) == wanted["length"], "wrong slice length")
        self.received += request.body
        return self.next_slice(request)

    @route("POST", "api/v2/uploads/commit.json")
    def commit(self, request):
        self.check(request)
        request.require(client_id=self.key, upload_token=self.upload_token, upload_server_ip="127.0.0.1")
        expect(hashlib.md5(self.received).hexdigest() == self.fields["file_md5"], "the digest differs")
        return {"video_id": str(self.keep(Part(self.received), self.fields))}

    @route("GET", "api/v2/videos/show_basic.json")
    def video(self, request):
        request.require("video_id", client_id=self.key)
        return {"link": self.link(request.query["video_id"])}
