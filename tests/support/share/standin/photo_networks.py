"""The networks that take a file in one form. Everywhere the user is Ada, with the id 1001 where the id is a number."""

import json
from urllib.parse import unquote, urlencode, quote

from messages import Rejected, Reply, expect
from network import OAuth1, OAuth2, route

NAMES = ["Amy", "张三", "Bruno", "李娜", "Chloé", "王芳", "Dmitri", "陈静", "Zoe", "42nd Street"]
FRIENDS = [(str(2000 + i), f"{NAMES[i % len(NAMES)]} {i // len(NAMES) + 1}") for i in range(250)]
TOPICS = ["Sunset", "旅行", "StreetPhotography", "美食"]


def first_albums():
    return {71: "旅行", 72: "Family"}


def add_album(albums, name):
    number = max(albums) + 1
    albums[number] = name
    return number


class Sina(OAuth2):
    hosts = ("api", "login")
    extra_settings = {"follow": "777"}
    header_scheme = "OAuth2"

    @route("GET", "login/oauth2/authorize")
    def page(self, request):
        return self.code_page(request, forcelogin="true", display="mobile")

    @route("POST", "api/oauth2/access_token")
    def token(self, request):
        return self.grant(request) | {"uid": "1001"}

    @route("GET", "api/2/users/show.json")
    def user(self, request):
        self.check(request, in_header=False)
        request.require(uid="1001")
        return {"name": "Ada", "screen_name": "Ada L."}

    @route("POST", "api/2/statuses/upload.json")
    def upload(self, request):
        self.check(request)
        return {"original_pic": self.link(self.keep_photo(request, "pic"))}

    @route("GET", "api/2/short_url/shorten.json")
    def shorten(self, request):
        self.check(request)
        request.require("url_long")
        return {"urls": [{"url_short": "https://short.example/" + request.query["url_long"].rpartition("/")[2]}]}

    @route("GET", "api/2/friendships/friends.json")
    def friends(self, request):
        self.check(request)
        request.require(uid="1001", count="200")
        start = int(request.query.get("cursor", 0))
        users = [{"idstr": uid, "name": name, "screen_name": name, "gender": "f"} for uid, name in FRIENDS]
        return {"users": users[start:start + 200], "total_number": len(users),
                "next_cursor": start + 200 if start + 200 < len(users) else 0}

    @route("GET", "api/2/trends/weekly.json")
    def trends(self, request):
        self.check(request)
        return {"trends": {"this week": [{"name": name} for name in TOPICS]}}

    @route("POST", "api/2/friendships/create.json")
    def follow(self, request):
        self.check(request)
        request.require(uid="777")
        return {"id": 777}


class Tencent(OAuth2):
    refresh_needs_secret = False

    def check(self, request):
        super().check(request)
        request.require(oauth_consumer_key=self.key, openid="1001", clientip="127.0.0.1", oauth_version="2.a",
                        scope="all", format="json")

    @route("GET", "api/cgi-bin/oauth2/authorize")
    def page(self, request):
        return self.token_page(request, {"openid": "1001", "openkey": "ada-key", "name": "Ada", "nick": "Ada L."})

    @route("POST", "api/cgi-bin/oauth2/access_token")
    def token(self, request):
        return urlencode(self.grant(request), quote_via=quote)

    @route("POST", "api/api/t/add_pic")
    def upload(self, request):
        self.check(request)
        return {"errcode": 0, "imgurl": self.link(self.keep_photo(request, "pic"))}

    @route("GET", "api/api/friends/idollist_s")
    def friends(self, request):
        self.check(request)
        request.require("startindex", reqnum="200", mode="1")
        start = int(request.query["startindex"])
        users = [{"openid": uid, "name": f"friend{uid}", "nick": name, "sex": 1} for uid, name in FRIENDS]
        return {"errcode": 0, "data": {"info": users[start:start + 200], "nextstartpos": start + 200,
                                       "hasnext": 0 if start + 200 < len(users) else 1}}

    @route("GET", "api/api/trends/ht")
    def trends(self, request):
        self.check(request)
        request.require(reqnum="20", pos="0")
        return {"errcode": 0, "data": {"info": [{"name": name} for name in TOPICS]}}


class QQZone(OAuth2):
    hosts = ("api", "login")
    OPEN_ID = "0123456789ABCDEF0123456789ABCDEF"

    def __init__(self, server):
        super().__init__(server)
        self.albums = first_albums()

    def check(self, request):
        super().check(request)
        request.require(oauth_consumer_key=self.key, openid=self.OPEN_ID)

    @route("GET", "login/oauth2.0/m_authorize")
    def page(self, request):
        return self.token_page(request, display="mobile",
                               scope="get_simple_userinfo,list_album,upload_pic,list_photo,add_album")

    @route("GET", "api/oauth2.0/me")
    def open_id(self, request):
        super().check(request)
        return f'callback( {{"client_id":"{self.key}","openid":"{self.OPEN_ID}"}} );'

    @route("GET", "api/user/get_simple_userinfo")
    def user(self, request):
        self.check(request)
        return {"nickname": "Ada"}

    @route("POST", "api/photo/upload_pic")
    def upload(self, request):
        self.check(request)
        if int(request.form.get("albumid") or 71) not in self.albums:
            return {"ret": 3801}
        return {"ret": 0, "large_url": self.link(self.keep_photo(request, "picture"))}

    @route("GET", "api/photo/list_album")
    def list_albums(self, request):
        self.check(request)
        albums = [{"albumid": str(number), "name": name} for number, name in self.albums.items()]
        # This network sends UTF-8 without saying so.
        return Reply.of(json.dumps({"ret": 0, "albumnum": len(albums), "album": albums}, ensure_ascii=False),
                        "text/html")

    @route("POST", "api/photo/add_album")
    def create_album(self, request):
        self.check(request)
        request.require("albumname")
        return {"ret": 0, "albumid": str(add_album(self.albums, request.form["albumname"]))}

    @route("GET", "api/photo/list_photo")
    def photos(self, request):
        self.check(request)
        return {"ret": 0, "total": 1, "photos": [{"url": self.link(0)}]}


class RenRen(OAuth2):
    hosts = ("api", "login")

    @route("GET", "login/oauth/authorize")
    def page(self, request):
        return self.code_page(request, display="touch", x_renew="true",
                              scope="photo_upload status_update read_user_album create_album read_user_photo")

    @route("POST", "login/oauth/token")
    def token(self, request):
        return self.grant(request) | {"user": {"id": 1001, "name": "Ada"}}

    @route("POST", "api/restserver.do/")
    def call(self, request):
        self.check(request)
        request.require(format="JSON", v="1.0")
        match request.form.get("method"):
            case "photos.upload":
                return {"src_big": self.link(self.keep_photo(request, "upload"))}
            case "photos.getAlbums":
                request.require(uid="1001", count="1000")
                return [{"aid": number, "name": name} for number, name in first_albums().items()]
            case "photos.get":
                request.require(uid="1001", count="10")
                return [{"url_large": self.link(0)}]
        raise Rejected("no such method")


class Kaixin(OAuth2):
    def __init__(self, server):
        super().__init__(server)
        self.albums = first_albums()

    @route("GET", "api/oauth2/authorize")
    def page(self, request):
        return self.token_page(request, state="kaiXinAuthorize", oauth_client="1",
                               scope="user_photo basic create_album upload_photo")

    @route("POST", "api/oauth2/access_token")
    def token(self, request):
        return self.grant(request)

    @route("GET", "api/users/me.json")
    def user(self, request):
        self.check(request)
        return {"uid": "1001", "name": "Ada"}

    @route("POST", "api/photo/upload.json")
    def upload(self, request):
        self.check(request)
        request.require(cover="size")
        if int(request.form.get("albumid") or 71) not in self.albums:
            return {"error_code": 4000103}
        return {"src": self.link(self.keep_photo(request, "pic"))}

    @route("GET", "api/records/topics.json")
    def trends(self, request):
        self.check(request)
        return [{"title": name} for name in TOPICS]

    @route("POST", "api/album/create.json")
    def create_album(self, request):
        self.check(request)
        request.require("title")
        return {"albumid": add_album(self.albums, request.form["title"])}

    @route("GET", "api/album/show.json")
    def list_albums(self, request):
        self.check(request)
        request.require(num="1000")
        built_in = [{"albumid": "0", "title": "Portraits"}, {"albumid": "0", "title": "Diary"}]
        return {"data": built_in + [{"albumid": str(number), "title": name} for number, name in self.albums.items()]}

    @route("GET", "api/photo/show.json")
    def photos(self, request):
        self.check(request)
        request.require(num="10")
        return {"data": [{"src": self.link(0)}], "paging": {"total": 1}}


class Kanbox(OAuth2):
    hosts = ("api", "login", "upload")
    header_scheme = "Bearer"

    def __init__(self, server):
        super().__init__(server)
        self.folders = ["/Photos", "/旅行"]

    @route("GET", "login/0/auth")
    def page(self, request):
        return self.code_page(request, user_language="ZH", user_platform="iphone")

    @route("POST", "login/0/token")
    def token(self, request):
        return self.grant(request)

    @route("GET", "api/0/info")
    def user(self, request):
        self.check(request)
        return {"email": "ada@example.org"}

    @route("POST", "upload/0/upload/(?:([^/]+)/)?([^/]+)")
    def upload(self, request, folder, name):
        self.check(request)
        self.keep_file(request, "file", storedIn=unquote(folder or ""), storedAs=unquote(name))
        return "1"

    @route("GET", "api/0/list")
    def list_folders(self, request):
        self.check(request)
        folders = [{"fullPath": path, "isFolder": True, "creationDate": None} for path in self.folders]
        return {"status": "ok", "contents": folders + [{"fullPath": "/notes.txt", "isFolder": False}]}

    @route("GET", "api/0/create_folder")
    def create_folder(self, request):
        self.check(request)
        request.require("path")
        self.folders.append("/" + request.query["path"].lstrip("/"))
        return {"status": "ok"}


class Facebook(OAuth2):
    hosts = ("api", "login", "upload")

    def __init__(self, server):
        super().__init__(server)
        self.albums = first_albums()

    @route("GET", "login/dialog/oauth")
    def page(self, request):
        return self.token_page(
            request, scope="friends_likes,read_stream,publish_stream,user_likes,user_photos,user_videos")

    @route("GET", "api/me")
    def user(self, request):
        self.check(request)
        request.require(fields="id,name,video_upload_limits")
        return {"id": "1001", "name": "Ada", "video_upload_limits": {"length": 1200, "size": 4 << 30}}

    @route("POST", r"api/(me|\d+)/photos")
    def upload_photo(self, request, album):
        self.check(request)
        expect("albumID" not in request.form, "the album belongs in the address")
        return {"id": f"photo{self.keep_photo(request, 'source', storedIn=album)}"}

    @route("POST", "upload/me/videos")
    def upload_video(self, request):
        self.check(request)
        return {"id": f"video{self.keep_file(request, 'source')}"}

    @route("GET", r"api/(photo|video)(\d+)")
    def item(self, request, kind, number):
        self.check(request)
        return {"link" if kind == "photo" else "source": self.link(number)}

    @route("GET", "api/me/albums")
    def list_albums(self, request):
        self.check(request)
        request.require(limit="100")
        return {"data": [{"id": str(number), "name": name} for number, name in self.albums.items()]}

    @route("POST", "api/me/albums")
    def create_album(self, request):
        self.check(request)
        request.require("name")
        return {"id": str(add_album(self.albums, request.form["name"]))}

    @route("GET", "api/me/photos/uploaded")
    def photos(self, request):
        self.check(request)
        request.require(limit="10")
        return {"data": [{"link": self.link(0)}]}


class Instagram(OAuth2):
    @route("GET", "api/oauth/authorize")
    def page(self, request):
        return self.code_page(request)

    @route("POST", "api/oauth/access_token")
    def token(self, request):
        return self.grant(request) | {"user": {"id": "1001", "username": "Ada"}}


class Twitter(OAuth1):
    @route("POST", "api/oauth/request_token")
    def begin(self, request):
        return self.request_token(request, callback=None)

    @route("GET", "api/oauth/authorize")
    def page(self, request):
        return self.verifier_page(request)

    @route("POST", "api/oauth/access_token")
    def exchange(self, request):
        return self.access_token(request, user_id="1001", screen_name="Ada")

    @route("POST", "api/1.1/statuses/update_with_media.json")
    def upload(self, request):
        self.check(request, signed_form=False)
        return {"entities": {"media": [{"url": self.link(self.keep_photo(request, "media[]"))}]}}

    @route("GET", "api/1.1/trends/place.json")
    def trends(self, request):
        self.check(request)
        request.require(id="1")
        return [{"trends": [{"name": "#" + name} for name in TOPICS]}]

    # The ids are too large for a double, as real ones are.
    FIRST_ID = 1 << 60

    @route("GET", "api/1.1/friends/ids.json")
    def friend_ids(self, request):
        self.check(request)
        request.require(user_id="1001", count="5000")
        return {"ids": [self.FIRST_ID + i for i in range(len(FRIENDS))]}

    @route("GET", "api/1.1/users/lookup.json")
    def lookup(self, request):
        self.check(request)
        ids = request.query["user_id"].split(",")
        expect(len(ids) <= 100, "too many ids")
        friends = [FRIENDS[int(uid) - self.FIRST_ID] for uid in ids]
        return [{"id_str": uid, "screen_name": f"friend{uid}", "name": name} for uid, name in friends]


class Flickr(OAuth1):
    hosts = ("api", "login", "mobile_login")

    @route("POST", "login/services/oauth/request_token")
    def begin(self, request):
        return self.request_token(request, callback=self.redirect)

    @route("GET", "login/services/oauth/authorize")
    def page(self, request):
        return self.verifier_page(request, perms="write")

    @route("POST", "login/services/oauth/access_token")
    def exchange(self, request):
        return self.access_token(request, user_nsid="1001@N01", username="Ada")

    @route("POST", "api/services/upload/")
    def upload(self, request):
        self.check(request)
        expect("method" not in request.params, "an upload names no method")
        number = self.keep_file(request, "photo")
        return Reply.of(f'<?xml version="1.0"?>\n<rsp stat="ok">\n<photoid>{number}</photoid>\n</rsp>', "text/xml")

    @route("GET", "api/services/rest/")
    def call(self, request):
        self.check(request)
        request.require(format="json", nojsoncallback="1")
        match request.query.get("method"):
            case "flickr.photos.getInfo":
                request.require("photo_id")
                return {"stat": "ok", "photo": {"urls": {"url": [{"_content": self.link(request.query["photo_id"])}]}}}
            case "flickr.people.getPhotos":
                request.require(user_id="me", per_page="10",
                                extras="license, owner_name, icon_server, tags, machine_tags, path_alias, url_sq,url_o")
                return {"stat": "ok", "photos": {"photo": [{"url_o": self.link(0)}]}}
        raise Rejected("no such method")


class Tumblr(OAuth1):
    hosts = ("api", "login")
    extra_settings = {"blog_domain": "tumblr.example"}

    @route("POST", "login/oauth/request_token")
    def begin(self, request):
        return self.request_token(request, callback=self.redirect)

    @route("GET", "login/oauth/authorize")
    def page(self, request):
        return self.verifier_page(request, display="touch")

    @route("POST", "login/oauth/access_token")
    def exchange(self, request):
        return self.access_token(request)

    @route("GET", "api/v2/user/info")
    def user(self, request):
        self.check(request)
        return {"response": {"user": {"name": "Ada"}}}

    @route("POST", "api/v2/blog/Ada.tumblr.example/post")
    def upload(self, request):
        self.check(request)
        request.require(type="photo")
        return {"meta": {"status": 201, "msg": "Created"}, "response": {"id": self.keep_photo(request, "data")}}

    @route("GET", "api/v2/blog/Ada.tumblr.example/posts/photo")
    def photos(self, request):
        self.check(request)
        request.require(api_key=self.key, limit="10")
        return {"meta": {"status": 200, "msg": "OK"}, "response": {"posts": [{"post_url": self.link(0)}]}}
