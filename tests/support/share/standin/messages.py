"""Requests and replies as the networks see them."""

import email.message
import json
import mmap
import tempfile
from dataclasses import dataclass, field
from urllib.parse import parse_qsl, urlsplit


class Rejected(Exception):
    """The request is not one that the network would accept."""


class Unauthorized(Rejected):
    """The token or the signature is wrong."""


def expect(condition, complaint, kind=Rejected):
    if not condition:
        raise kind(complaint)


@dataclass
class Part:
    data: memoryview
    file_name: str = ""
    content_type: str = ""


@dataclass
class Reply:
    body: bytes = b""
    status: int = 200
    headers: dict = field(default_factory=dict)

    @staticmethod
    def of(value, content_type="text/plain; charset=utf-8"):
        """A text is sent as it is, anything else as JSON."""
        if isinstance(value, Reply):
            return value
        if not isinstance(value, str):
            value, content_type = json.dumps(value, ensure_ascii=False), "application/json; charset=utf-8"
        return Reply(value.encode(), headers={"Content-Type": content_type})


class Request:
    """Addresses have the form /NETWORK/HOST/PATH, so that a call to the wrong host of a network is noticed."""

    def __init__(self, method, origin, target, headers):
        address = urlsplit(target)
        self.method = method
        self.headers = headers
        self.url = origin + address.path
        self.network, _, self.path = address.path[1:].partition("/")
        self.query = dict(parse_qsl(address.query, keep_blank_values=True))
        self.form = {}
        self.files = {}
        self.body = b""

    @property
    def params(self):
        return self.query | self.form

    def require(self, *names, **values):
        for name in names:
            expect(self.params.get(name), f"{name} is missing")
        for name, value in values.items():
            expect(self.params.get(name) == value, f"{name} must be {value!r}")

    def read_body(self, stream, limit=None):
        """Spools to disk, since a video can be larger than the memory. False when the body was cut short."""
        length = int(self.headers.get("Content-Length", 0))
        wanted = length if limit is None else min(limit, length)
        with tempfile.TemporaryFile() as spool:
            while spool.tell() < wanted and (chunk := stream.read(min(1 << 20, wanted - spool.tell()))):
                spool.write(chunk)
            spool.flush()
            if spool.tell():
                self.body = mmap.mmap(spool.fileno(), 0, prot=mmap.PROT_READ)
        if len(self.body) < length:
            return False
        if self.headers.get_content_type() == "application/x-www-form-urlencoded":
            self.form = dict(parse_qsl(self.body[:].decode(), keep_blank_values=True))
        elif self.headers.get_content_type() == "multipart/form-data":
            self._read_parts(b"--" + self.headers.get_param("boundary").encode())
        return True

    def _read_parts(self, boundary):
        expect(self.body[:len(boundary)] == boundary, "the form does not begin with its boundary")
        position = len(boundary)
        while self.body[position:position + 2] != b"--":
            start = self.body.find(b"\r\n\r\n", position)
            end = self.body.find(b"\r\n" + boundary, start + 4)
            expect(start >= 0 and end >= 0, "the form is not closed")
            head = email.message_from_string(self.body[position + 2:start].decode())
            name = head.get_param("name", header="Content-Disposition")
            file_name = head.get_param("filename", header="Content-Disposition")
            data = memoryview(self.body)[start + 4:end]
            if file_name is None:
                self.form[name] = bytes(data).decode()
            else:
                self.files[name] = Part(data, file_name, head.get_content_type())
            position = end + 2 + len(boundary)
