"""What the networks have in common: routing, login pages, OAuth 2.0 and OAuth 1.0a."""

import hashlib
import html
import re
import secrets
from types import SimpleNamespace
from urllib.parse import quote, unquote, urlencode

from messages import Rejected, Reply, Unauthorized, expect

LOGIN_PAGE = """<!doctype html><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>{name}</title><link rel="icon" href="data:,">
<style>
  body {{ margin: 0; padding-top: 12vh; font: 18px Inter, sans-serif; text-align: center; background: #f4f5f7 }}
  a {{ display: block; width: 240px; margin: 16px auto; padding: 14px; border-radius: 8px; color: #111316;
      background: #d9dce1; text-decoration: none }}
  #allow {{ background: #ffb02e }}
</style>
<h1>{name} stand-in</h1><p>Glimmora would like to post on your behalf.</p>
<a id="allow" href="{allow}">Allow</a><a id="deny" href="{deny}">Deny</a>"""

LARGEST_KEPT_UPLOAD = 64 << 20


def route(method, pattern):
    """Marks the answer to HOST/PATH. The pattern's groups become arguments."""
    def mark(function):
        function.route = (method, re.compile(pattern))
        return function
    return mark


class Network:
    hosts = ("api",)
    extra_settings = {}

    def __init__(self, server):
        self.server = server
        self.name = type(self).__name__.lower()
        self.key = f"{self.name}key"
        self.secret = f"{self.name}secret"
        self.redirect = f"{server.origin}/callback/{self.name}"

    def settings(self):
        addresses = {host: self.address(host) for host in self.hosts}
        return addresses | {"key": self.key, "secret": self.secret, "redirect": self.redirect} | self.extra_settings

    def address(self, path):
        return f"{self.server.origin}/{self.name}/{path}"

    def answer(self, request):
        for name in dir(type(self)):
            method, pattern = getattr(getattr(type(self), name), "route", (None, None))
            if method == request.method and (match := pattern.fullmatch(request.path)):
                return Reply.of(getattr(self, name)(request, *match.groups()))
        raise Rejected("no such call")

    def login_page(self, allow, deny):
        page = LOGIN_PAGE.format(name=type(self).__name__, allow=html.escape(self.redirect + allow),
                                 deny=html.escape(self.redirect + deny))
        reply = Reply.of(page, "text/html; charset=utf-8")
        reply.headers["Set-Cookie"] = f"session={self.name}; Path=/{self.name}"
        return reply

    def keep(self, part, fields, **details):
        """Records an upload and answers its number."""
        number = len(self.server.uploads) + 1
        path = self.server.folder / f"upload-{number}"
        if len(part.data) <= LARGEST_KEPT_UPLOAD:
            path.write_bytes(part.data)
        self.server.uploads.append({
            "network": self.name, "file": str(path), "size": len(part.data), "md5": hashlib.md5(part.data).hexdigest(),
            "fileName": part.file_name, "contentType": part.content_type, "fields": fields | details})
        return number

    def keep_file(self, request, name, **details):
        expect(name in request.files, f"the file part {name} is missing")
        return self.keep(request.files[name], request.form, **details)

    def keep_photo(self, request, name, **details):
        expect(name in request.files and request.files[name].data[:2] == b"\xff\xd8", f"{name} is not a JPEG")
        return self.keep_file(request, name, **details)

    def link(self, number):
        return f"https://{self.name}.example/{number}"


class OAuth2(Network):
    """Only the newest access token is good, so a client that misses a refresh is refused."""

    header_scheme = None
    refresh_needs_secret = True

    def __init__(self, server):
        super().__init__(server)
        self.code = self.access_token = self.refresh_token = None

    def issue(self):
        # The odd characters catch a token that enters an address unescaped.
        self.access_token = secrets.token_hex(8) + "+/&="
        self.refresh_token = secrets.token_hex(8)
        return {"access_token": self.access_token, "expires_in": 3600, "refresh_token": self.refresh_token}

    def code_page(self, request, **required):
        request.require(client_id=self.key, redirect_uri=self.redirect, response_type="code", **required)
        self.code = secrets.token_hex(8)
        return self.login_page(f"?code={self.code}", "?error=access_denied")

    def token_page(self, request, extras=None, **required):
        request.require(client_id=self.key, redirect_uri=self.redirect, response_type="token", **required)
        return self.login_page("#" + urlencode(self.issue() | (extras or {}), quote_via=quote), "?error=access_denied")

    def grant(self, request):
        expect(not request.query, "credentials belong in the body")
        request.require(client_id=self.key)
        match request.form.get("grant_type"):
            case "authorization_code":
                request.require("code", client_secret=self.secret, redirect_uri=self.redirect, code=self.code)
                self.code = None
            case "refresh_token":
                request.require("refresh_token", refresh_token=self.refresh_token,
                                client_secret=self.secret if self.refresh_needs_secret else None)
            case "password":
                request.require("username", client_secret=self.secret, password="correct horse")
            case _:
                raise Rejected("unknown grant")
        return self.issue()

    def check(self, request, in_header=True):
        expect(self.access_token, "nobody has logged in", Unauthorized)
        if self.header_scheme and in_header:
            given, wanted = request.headers.get("Authorization"), f"{self.header_scheme} {self.access_token}"
        else:
            expect("Authorization" not in request.headers, "unexpected Authorization header")
            given, wanted = request.params.get("access_token"), self.access_token
        expect(given == wanted, "wrong access token", Unauthorized)


class OAuth1(Network):
    def __init__(self, server):
        super().__init__(server)
        self.token = self.token_secret = self.verifier = None
        self.authorized = False
        self.nonces = set()

    def verify(self, request, token, token_secret, signed_form=True):
        """Checks the signature with oauthlib, and answers the protocol parameters."""
        from oauthlib.oauth1.rfc5849 import signature, utils  # slow to load, and only three networks need it

        expect(request.headers.get("Authorization", "").startswith("OAuth "), "unsigned", Unauthorized)
        header = utils.parse_authorization_header(request.headers["Authorization"])
        oauth = {name: unquote(value) for name, value in header if name.startswith("oauth_")}
        given = oauth.pop("oauth_signature", None)
        signed = oauth | request.query | (request.form if signed_form else {})
        text = signature.signature_base_string(request.method, signature.base_string_uri(request.url),
                                               signature.normalize_parameters(list(signed.items())))
        client = SimpleNamespace(client_secret=self.secret, resource_owner_secret=token_secret)
        expect(given == signature.sign_hmac_sha1_with_client(text, client), "wrong signature", Unauthorized)
        expect(oauth.get("oauth_consumer_key") == self.key, "wrong consumer", Unauthorized)
        expect(oauth.get("oauth_token") == token, "wrong token", Unauthorized)
        expect(oauth["oauth_nonce"] not in self.nonces, "nonce used twice", Unauthorized)
        self.nonces.add(oauth["oauth_nonce"])
        return oauth

    def issue(self, authorized, **extras):
        self.token, self.token_secret, self.authorized = secrets.token_hex(8), secrets.token_hex(8), authorized
        return urlencode({"oauth_token": self.token, "oauth_token_secret": self.token_secret} | extras, quote_via=quote)

    def request_token(self, request, callback):
        expect(self.verify(request, None, "").get("oauth_callback") == callback, "wrong callback")
        return self.issue(authorized=False)

    def verifier_page(self, request, **required):
        request.require("oauth_token", oauth_token=self.token, **required)
        self.verifier = secrets.token_hex(8)
        return self.login_page(f"?oauth_token={self.token}&oauth_verifier={self.verifier}", "?denied=1")

    def access_token(self, request, **identity):
        verifier = self.verify(request, self.token, self.token_secret).get("oauth_verifier")
        expect(verifier and verifier == self.verifier, "wrong verifier")
        return self.issue(authorized=True, **identity)

    def check(self, request, signed_form=True):
        expect(self.authorized, "nobody has logged in", Unauthorized)
        self.verify(request, self.token, self.token_secret, signed_form)
